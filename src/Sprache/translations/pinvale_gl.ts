<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>precisión</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>metros</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>agardando polo GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>solicitando a posición</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>posición atopada</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>non se atopou ningún enderezo.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Comproba a túa conexión a Internet</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>recomendar</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>idioma</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>valorar</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>atrás</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Si</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>máis aplicacións</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS non dispoñible</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>A miña posición</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>posicións gardadas</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>lugares</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>buscar</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Busca un país, unha cidade, unha rúa ou un punto de interese.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Queres valorarme?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>máis tarde</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Eliminar o elemento?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>eliminar?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>deseño</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>nome</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Que lugar?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>intercambio</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Estou de camiño</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Chegarei un pouco tarde</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Necesito axuda</translation>
    </message>
</context>
</TS>
