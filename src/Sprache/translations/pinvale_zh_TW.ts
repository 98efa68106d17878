<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>精確度</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>公尺</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>正在等待 GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>正在取得位置</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>已找到位置</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>找不到地址。</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>請檢查您的網路連線</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>推薦</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>語言</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>評分</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>否</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>更多應用程式</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>品維爾專業版</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>不支援 GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>我的位置</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>已儲存的位置</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>地點</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>搜尋國家、城市、街道或景點。</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>可以幫我評分嗎？</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>稍後</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>刪除此項目？</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>刪除？</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>外觀</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>哪個地方？</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>交換</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>我在路上了</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>我會晚一點到</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>我需要幫助</translation>
    </message>
</context>
</TS>
