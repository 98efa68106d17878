<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Місцезнаходження</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>точність</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>м</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>очікування GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>запит місцезнаходження</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>місцезнаходження знайдено</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>адресу не знайдено.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Перевірте підключення до інтернету</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>рекомендувати</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>мова</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>оцінити</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>назад</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Ні</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>інші застосунки</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Пінвейл Про</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Немає підтримки GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Моє місцезнаходження</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>збережені місця</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>місця</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>пошук</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Знайдіть країну, місто, вулицю або цікаве місце.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Бажаєте мене оцінити?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>пізніше</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>ніколи</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Видалити запис?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>видалити?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>оформлення</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>назва</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Яке місце?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>обмін</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Я вже в дорозі</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Я трохи запізнюся</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Мені потрібна допомога</translation>
    </message>
</context>
</TS>
