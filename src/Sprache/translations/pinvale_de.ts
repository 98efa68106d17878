<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>Meter</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>warte auf GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>Position wird abgefragt</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>Position gefunden</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>keine Adresse gefunden.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Bitte prüfe deine Internetverbindung</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>weiterempfehlen</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>bewerten</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>zurück</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>weitere Apps</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS-Unterstützung fehlt</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Meine Position</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>gespeicherte Positionen</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>Orte</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>suchen</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Suche nach einem Land, einer Stadt, einer Straße oder einer Sehenswürdigkeit.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Möchtest du mich bewerten?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>später</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>löschen?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Welcher Ort?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Ich bin unterwegs</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Ich verspäte mich etwas</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Ich brauche Hilfe</translation>
    </message>
</context>
</TS>
