<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>dokładność</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>oczekiwanie na GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>pobieranie pozycji</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>znaleziono pozycję</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>nie znaleziono adresu.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Sprawdź połączenie z internetem</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>poleć</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>język</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>oceń</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>więcej aplikacji</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Brak obsługi GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Moja pozycja</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>zapisane pozycje</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>miejsca</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>szukaj</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Znajdź kraj, miasto, ulicę lub ciekawe miejsce.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Czy chcesz mnie ocenić?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>później</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Usunąć element?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>usunąć?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>wygląd</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Jakie miejsce?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>wymiana</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Jestem w drodze</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Trochę się spóźnię</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Potrzebuję pomocy</translation>
    </message>
</context>
</TS>
