<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>pontosság</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>méter</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>várakozás a GPS-re</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>pozíció lekérdezése</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>pozíció megtalálva</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>nem található cím.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Ellenőrizze az internetkapcsolatot</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>ajánlás</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>nyelv</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>értékelés</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>vissza</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nem</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>további alkalmazások</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Nincs GPS-támogatás</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>A pozícióm</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>mentett pozíciók</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>helyek</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>keresés</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Keressen egy országot, várost, utcát vagy nevezetességet.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Értékelne engem?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>később</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>soha</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Törli az elemet?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>törli?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>megjelenés</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>név</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Melyik hely?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>adatátvitel</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Úton vagyok</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Kicsit késni fogok</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Segítségre van szükségem</translation>
    </message>
</context>
</TS>
