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
        <translation>다시 안 함</translation>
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
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>사진을 인코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>1초에 사진이 너무 많습니다</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>저장 공간이 가득 찼거나 이렇게 큰 파일을 받을 수 없습니다</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>이 위치는 더 이상 목록에 없습니다.</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>카메라를 찾을 수 없습니다: 대신 사진을 선택하세요</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>목록이 가득 찼습니다: 위치는 최대 %1개까지 저장할 수 있습니다. 공간을 만들려면 일부를 삭제하세요.</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>메시지 거부됨: %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>사진 찍기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>사진 선택</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>연결 실패: %1 네트워크 없음</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>연결 실패: 로컬 네트워크 없음</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>연결 실패: %1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>연결 준비됨</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>그룹 실패: 연결 없음</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>그룹 실패: %1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>그룹에 참여함</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>상대가 나감</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>메시지 거부됨: 보낸 사람이 그룹에 없음</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>상대가 참여함</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>메시지 받음</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>전송 실패: 상대가 응답하지 않음</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>전송 실패: %1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>메시지 거부됨: 불완전함</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>메시지 거부됨: %1초 동안 보낸 것이 없음</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>메시지 거부됨: %1보다 큼</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>지도에서 보기</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>사진</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>위치 다시 찾기</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>공유</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>말하기</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>위치 저장</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>기능 둘러보기</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>설명 회전</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>사진 회전</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>연락처 카드</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>저장된 위치와 설정을 백업 FILE (.json)로 바꿉니다.</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Pinvale이 열려 있습니다. 닫은 뒤 다시 복원하세요</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>백업 항목 %1개가 손상되었습니다</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>현재 저장소를 %1(으)로 따로 둘 수 없었습니다</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>이전 저장소는 %1(으)로 남겨 둡니다</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>%1은(는) 백업이 아닙니다. 복원하려면 Pinvale 백업(.json)이 필요합니다</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>복원된 것이 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>%2에서 위치 %1개와 설정을 복원했습니다</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>저장됨 — 파일 위치: %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>메일 프로그램을 찾을 수 없습니다 — 파일 위치: %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>이 파일을 여는 프로그램이 없습니다 — 파일 위치: %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>그중 %1개는 이미 저장되어 있음 (같은 장소, 시간, 이름)</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>이 항목에 읽을 수 있는 위도와 경도가 없습니다</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>GeoJSON 개체가 아닙니다</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>점이 아니라 선이나 영역입니다</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>위치 없음 (GEO 또는 지도 링크)</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>메일 프로그램을 찾을 수 없습니다 — 사진 위치: %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>메일 프로그램에 넘겼습니다 — 클립보드에도 있습니다</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>메일 프로그램을 찾을 수 없습니다 — 텍스트는 클립보드에 있습니다</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>듣는 중… 장소를 말하세요</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>인식된 것이 없습니다 — 마이크를 다시 누르세요</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>음성 입력이 시작되지 않았습니다 — 다시 시도하세요</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>%2에서 위치 %1개</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>%1에서 위치 1개</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>메시지 거부됨: %1초 안에 완료되지 않음</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>전송 실패: 대기 중인 전송이 너무 많음</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>다녀온 장소를 주소, 이름, 사진과 함께 보관합니다.</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>저장된 위치를 FILE에 씁니다.</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>형식은 파일 확장자를 따릅니다: %1.</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>FILE의 위치를 저장된 위치에 추가합니다.</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>표시할 geo: 링크. 좌표 (geo:48.137,11.575;u=20) 또는 장소 이름 (geo:0,0?q=Marienplatz+München)으로 지정합니다.</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>geo: 링크와 파일 작업은 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>--%1에는 파일 이름이 필요합니다</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>%1은(는) 옵션도 geo: 링크도 아닙니다</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>파일 작업은 한 번에 하나만 해 주세요</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>geo: 링크는 한 번에 하나만 주세요</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>자세한 내용은 '%1 --help'를 실행해 보세요.</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>사진 띠가 가득 찼습니다: 내 사진은 최대 %1장입니다. 일부를 삭제하세요.</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Pinvale이 이 데이터 폴더로 열려 있지만 응답하지 않습니다. 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Pinvale이 이미 %1(으)로 열려 있습니다: 그 창을 앞으로 가져왔습니다.</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Pinvale이 이미 %1(으)로 열려 있습니다: 링크를 그 창으로 보냈습니다 (%2).</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>geo 링크를 사용하지 않음: %1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>앱의 소켓이 다른 사용자의 것입니다: 아무것도 넘기지 않았습니다.</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Pinvale이 이미 %1(으)로 실행 중이지만 응답하지 않습니다. 서로의 위치를 덮어쓰지 않도록 두 번째 창은 열지 않습니다.</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>이 폴더에는 이름이 %1개 있습니다. 처음 %2개만 표시합니다.</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>앱이 앞에 표시되어 있습니다</translation>
    </message>
</context>
</TS>
