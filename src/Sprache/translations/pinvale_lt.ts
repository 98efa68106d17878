<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>tikslumas</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>laukiama GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>vietos užklausa</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>vieta rasta</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adresas nerastas.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Patikrinkite interneto ryšį</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>rekomenduoti</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>kalba</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>įvertinti</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>atgal</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>daugiau programėlių</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Nėra GPS palaikymo</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Mano vieta</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>išsaugotos vietos</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>vietos</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>ieškoti</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Ieškokite šalies, miesto, gatvės ar lankytinos vietos.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Ar norėtumėte mane įvertinti?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>vėliau</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>niekada</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Ištrinti elementą?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>ištrinti?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>dizainas</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>pavadinimas</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Kokia vieta?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>mainai</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Esu pakeliui</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Šiek tiek vėluosiu</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Man reikia pagalbos</translation>
    </message>
</context>
</TS>
