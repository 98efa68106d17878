<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <translation>точность</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>ожидание GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>запрос местоположения</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>местоположение найдено</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>адрес не найден.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Проверьте подключение к интернету</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>рекомендовать</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>язык</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>оценить</translation>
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
        <translation>Нет</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>другие приложения</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Пинвейл Про</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Нет поддержки GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Моё местоположение</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>сохранённые места</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>места</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>поиск</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Найдите страну, город, улицу или интересное место.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Хотите меня оценить?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>позже</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>никогда</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Удалить запись?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>удалить?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>оформление</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>название</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Какое место?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>обмен</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Я уже в пути</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Я немного опоздаю</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Мне нужна помощь</translation>
    </message>
</context>
</TS>
