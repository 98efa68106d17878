<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Konum</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>doğruluk</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>metre</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>GPS bekleniyor</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>konum sorgulanıyor</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>konum bulundu</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>adres bulunamadı.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Lütfen internet bağlantınızı kontrol edin</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>tavsiye et</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>dil</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>değerlendir</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>geri</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>diğer uygulamalar</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS desteği yok</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Konumum</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>kayıtlı konumlar</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>yerler</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>ara</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Bir ülke, şehir, sokak veya ilgi çekici bir yer bulun.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Beni değerlendirmek ister misiniz?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>daha sonra</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>asla</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Öğe silinsin mi?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>silinsin mi?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>görünüm</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>ad</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Hangi yer?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>aktarım</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Yoldayım</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Biraz gecikeceğim</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Yardıma ihtiyacım var</translation>
    </message>
</context>
</TS>
