<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <translation>精度</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>メートル</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>GPSを待っています</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>位置を取得しています</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>位置が見つかりました</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>住所が見つかりません。</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>インターネット接続を確認してください</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>言語</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>評価する</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>その他のアプリ</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>ピンベイル プロ</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPSに対応していません</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>私の現在地</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>保存した位置</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>場所</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>国、都市、通り、または注目スポットを検索してください。</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>評価していただけますか？</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>後で</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>項目を削除しますか？</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>削除しますか？</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>どの場所？</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>データ転送</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>今向かっています</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>少し遅れます</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>助けが必要です</translation>
    </message>
</context>
</TS>
