<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Asukoht</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>täpsus</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>meetrit</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>GPS-i ootamine</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>asukoha pärimine</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>asukoht leitud</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>aadressi ei leitud.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Kontrolli oma internetiühendust</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>soovita</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>keel</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>hinda</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>tagasi</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ei</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>veel rakendusi</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS-i tugi puudub</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Minu asukoht</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>salvestatud asukohad</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>kohad</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>otsi</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Otsi riiki, linna, tänavat või huviväärsust.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Kas soovid mind hinnata?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>hiljem</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>mitte kunagi</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Kas kustutada üksus?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>kustutada?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>kujundus</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nimi</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Milline koht?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>vahetus</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Olen teel</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Jään veidi hiljaks</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Vajan abi</translation>
    </message>
</context>
</TS>
