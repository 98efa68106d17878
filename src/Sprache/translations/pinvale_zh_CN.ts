<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>设置</translation>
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
        <translation>米</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>正在等待 GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>正在获取位置</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>已找到位置</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>无法找到地址。</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>请检查您的网络连接</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>推荐</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>评分</translation>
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
        <translation>更多应用</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>品维尔专业版</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>不支持 GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>我的位置</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>已保存的位置</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>地点</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>查找国家、城市、街道或兴趣点。</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>可以给我评个分吗？</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>稍后</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>删除此项？</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>删除？</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>外观</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>哪个地方？</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>交换</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>我在路上了</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>我会稍微晚一点到</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>我需要帮助</translation>
    </message>
</context>
</TS>
