<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>nøjagtighed</translation>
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
        <translation>henter positionen</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>position fundet</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>ingen adresse fundet.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Tjek din internetforbindelse</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>anbefal</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>sprog</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>bedøm</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>tilbage</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nej</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>flere apps</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS-understøttelse mangler</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Min position</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>gemte positioner</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>steder</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>søg</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Find et land, en by, en gade eller et interessepunkt.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Vil du bedømme mig?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>senere</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Slet element?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>slet?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>udseende</translation>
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
        <translation>udveksling</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Jeg er på vej</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Jeg bliver lidt forsinket</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Jeg har brug for hjælp</translation>
    </message>
</context>
</TS>
