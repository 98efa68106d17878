<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>위치</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>정확도</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>미터</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>GPS 대기 중</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>위치 요청 중</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>위치를 찾았습니다</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>주소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>인터넷 연결을 확인하세요</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>추천하기</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>언어</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>평가하기</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>아니요</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>다른 앱</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>핀베일 프로</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>GPS를 지원하지 않습니다</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>내 위치</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>저장된 위치</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>장소</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>검색</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>국가, 도시, 거리 또는 관심 장소를 찾아보세요.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>평가해 주시겠어요?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>나중에</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>다시 묻지 않기</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>항목을 삭제할까요?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>삭제할까요?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>디자인</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>어떤 장소인가요?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>데이터 전송</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>가는 중이에요</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>조금 늦을 것 같아요</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>도움이 필요해요</translation>
    </message>
</context>
</TS>
