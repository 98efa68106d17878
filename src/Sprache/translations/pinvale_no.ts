<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Posisjon</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>nøyaktighet</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>meter</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>venter på GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>henter posisjonen</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>posisjon funnet</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>fant ingen adresse.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Sjekk internettilkoblingen din</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>anbefal</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>språk</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>vurder</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>tilbake</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nei</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>flere apper</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS-støtte mangler</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Min posisjon</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>lagrede posisjoner</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>steder</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>søk</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Finn et land, en by, en gate eller et interessant sted.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Vil du gi meg en vurdering?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>senere</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>aldri</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Slette elementet?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>slette?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>utseende</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>navn</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Hvilket sted?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>utveksling</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Jeg er på vei</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Jeg blir litt forsinket</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Jeg trenger hjelp</translation>
    </message>
</context>
</TS>
