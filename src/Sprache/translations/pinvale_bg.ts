<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>точност</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>изчакване на GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>запитване за местоположение</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>местоположението е намерено</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>не е намерен адрес.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Проверете връзката си с интернет</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>препоръчай</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>език</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>оцени</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>назад</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Не</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>още приложения</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Пинвейл Про</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Няма поддръжка на GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Моето местоположение</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>запазени места</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>места</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>търсене</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Намерете държава, град, улица или забележителност.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Ще ме оцените ли?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>по-късно</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>никога</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Да се изтрие ли?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>изтриване?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>изглед</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>име</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Кое място?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>обмен</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>На път съм</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Ще закъснея малко</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Имам нужда от помощ</translation>
    </message>
</context>
</TS>
