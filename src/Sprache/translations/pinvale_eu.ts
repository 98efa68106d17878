<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Ezarpenak</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Kokapena</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>zehaztasuna</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>metro</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>GPSaren zain</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>kokapena eskatzen</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>kokapena aurkitu da</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>ez da helbiderik aurkitu.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Egiaztatu Interneteko konexioa</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>gomendatu</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>hizkuntza</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>baloratu</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>atzera</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Bai</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ez</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>aplikazio gehiago</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Ez dago GPS euskarririk</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Nire kokapena</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>gordetako kokapenak</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>lekuak</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>bilatu</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Bilatu herrialde bat, hiri bat, kale bat edo interesgune bat.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Baloratu nahi nauzu?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>geroago</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>inoiz ez</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Elementua ezabatu?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>ezabatu?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>diseinua</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>izena</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Zein leku?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>trukea</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Bidean nago</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Pixka bat berandu iritsiko naiz</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Laguntza behar dut</translation>
    </message>
</context>
</TS>
