<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>presnosť</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>čaká sa na GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>zisťuje sa poloha</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>poloha nájdená</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adresa sa nenašla.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Skontrolujte pripojenie na internet</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>odporučiť</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>ohodnotiť</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>späť</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>ďalšie aplikácie</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Chýba podpora GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Moja poloha</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>uložené polohy</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>miesta</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>hľadať</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Nájdite krajinu, mesto, ulicu alebo zaujímavé miesto.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Ohodnotíte ma?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>neskôr</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nikdy</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Odstrániť položku?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>odstrániť?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>vzhľad</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>názov</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Aké miesto?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>výmena</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Som na ceste</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Trochu sa oneskorím</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Potrebujem pomoc</translation>
    </message>
</context>
</TS>
