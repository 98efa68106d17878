<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Positie</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>nauwkeurigheid</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>meter</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>wachten op gps</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>positie opvragen</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>positie gevonden</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>geen adres gevonden.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Controleer je internetverbinding</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>aanbevelen</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>taal</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>beoordelen</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>terug</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nee</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>meer apps</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Geen gps-ondersteuning</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Mijn positie</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>opgeslagen posities</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>plaatsen</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>zoeken</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Zoek een land, een stad, een straat of een bezienswaardigheid.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Wil je me beoordelen?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>later</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Item verwijderen?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>verwijderen?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>weergave</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>naam</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Welke plaats?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>uitwisselen</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Ik ben onderweg</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Ik ben iets later</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Ik heb hulp nodig</translation>
    </message>
</context>
</TS>
