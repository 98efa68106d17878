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
<context>
    <name>Own</name>
    <message>
        <source>The file could not be written: %1</source>
        <comment>file_not_written</comment>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>the photo could not be encoded</source>
        <comment>photo_not_encoded</comment>
        <translation>无法对照片进行编码</translation>
    </message>
    <message>
        <source>too many photos in one second</source>
        <comment>too_many_photos</comment>
        <translation>一秒内照片太多</translation>
    </message>
    <message>
        <source>the storage is full or takes no file this large</source>
        <comment>storage_full</comment>
        <translation>存储空间已满或无法接收这么大的文件</translation>
    </message>
    <message>
        <source>This position is no longer in the list.</source>
        <comment>position_gone</comment>
        <translation>此位置已不在列表中。</translation>
    </message>
    <message>
        <source>No camera found: choose a picture instead</source>
        <comment>no_camera</comment>
        <translation>未找到相机：请改为选择一张图片</translation>
    </message>
    <message>
        <source>The list is full: at most %1 positions can be stored. Delete some to make room.</source>
        <comment>list_full</comment>
        <translation>列表已满：最多只能保存 %1 个位置。请删除一些以腾出空间。</translation>
    </message>
    <message>
        <source>message refused: %1</source>
        <comment>message_refused</comment>
        <translation>消息被拒绝：%1</translation>
    </message>
    <message>
        <source>Camera</source>
        <comment>camera_window</comment>
        <translation>相机</translation>
    </message>
    <message>
        <source>Take picture</source>
        <comment>take_picture</comment>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>camera_cancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <comment>choose_picture</comment>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>connection failed: no network %1</source>
        <comment>wifi_no_network</comment>
        <translation>连接失败：没有网络 %1</translation>
    </message>
    <message>
        <source>connection failed: no local network</source>
        <comment>wifi_no_local_network</comment>
        <translation>连接失败：没有本地网络</translation>
    </message>
    <message>
        <source>connection failed: %1</source>
        <comment>wifi_connection_failed</comment>
        <translation>连接失败：%1</translation>
    </message>
    <message>
        <source>connection ready</source>
        <comment>wifi_connection_ready</comment>
        <translation>连接就绪</translation>
    </message>
    <message>
        <source>group failed: no connection</source>
        <comment>wifi_group_no_connection</comment>
        <translation>加入群组失败：没有连接</translation>
    </message>
    <message>
        <source>group failed: %1</source>
        <comment>wifi_group_failed</comment>
        <translation>加入群组失败：%1</translation>
    </message>
    <message>
        <source>group joined</source>
        <comment>wifi_group_joined</comment>
        <translation>已加入群组</translation>
    </message>
    <message>
        <source>neighbour left</source>
        <comment>wifi_neighbour_left</comment>
        <translation>对方已离开</translation>
    </message>
    <message>
        <source>message refused: the sender is not in the group</source>
        <comment>wifi_refused_stranger</comment>
        <translation>消息被拒绝：发送者不在群组中</translation>
    </message>
    <message>
        <source>neighbour joined</source>
        <comment>wifi_neighbour_joined</comment>
        <translation>对方已加入</translation>
    </message>
    <message>
        <source>message received</source>
        <comment>wifi_message_received</comment>
        <translation>已收到消息</translation>
    </message>
    <message>
        <source>sending failed: the neighbour does not answer</source>
        <comment>wifi_neighbour_silent</comment>
        <translation>发送失败：对方没有响应</translation>
    </message>
    <message>
        <source>sending failed: %1</source>
        <comment>wifi_sending_failed</comment>
        <translation>发送失败：%1</translation>
    </message>
    <message>
        <source>message refused: incomplete</source>
        <comment>wifi_refused_incomplete</comment>
        <translation>消息被拒绝：不完整</translation>
    </message>
    <message>
        <source>message refused: nothing sent for %1 s</source>
        <comment>wifi_refused_stalled</comment>
        <translation>消息被拒绝：%1 秒内未发送任何内容</translation>
    </message>
    <message>
        <source>message refused: larger than %1</source>
        <comment>wifi_refused_too_large</comment>
        <translation>消息被拒绝：大于 %1</translation>
    </message>
    <message>
        <source>delete</source>
        <comment>a11y_delete</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>hint</source>
        <comment>a11y_hint</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>show in the map</source>
        <comment>a11y_map</comment>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>photo</source>
        <comment>a11y_photo</comment>
        <translation>照片</translation>
    </message>
    <message>
        <source>find the position again</source>
        <comment>a11y_refresh</comment>
        <translation>重新查找位置</translation>
    </message>
    <message>
        <source>rename</source>
        <comment>a11y_rename</comment>
        <translation>重命名</translation>
    </message>
    <message>
        <source>share</source>
        <comment>a11y_share</comment>
        <translation>分享</translation>
    </message>
    <message>
        <source>speak</source>
        <comment>a11y_speak</comment>
        <translation>说话</translation>
    </message>
    <message>
        <source>store the position</source>
        <comment>a11y_store</comment>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>feature tour</source>
        <comment>a11y_tour</comment>
        <translation>功能导览</translation>
    </message>
    <message>
        <source>turn the caption</source>
        <comment>a11y_turn_caption</comment>
        <translation>旋转说明文字</translation>
    </message>
    <message>
        <source>turn the picture</source>
        <comment>a11y_turn_picture</comment>
        <translation>旋转图片</translation>
    </message>
    <message>
        <source>contact card</source>
        <comment>a11y_vcard</comment>
        <translation>联系人名片</translation>
    </message>
    <message>
        <source>Replace the stored positions and settings by the backup FILE (.json).</source>
        <comment>cli_restore</comment>
        <translation>用备份 FILE (.json) 替换已保存的位置和设置。</translation>
    </message>
    <message>
        <source>Pinvale is open; close it, then restore again</source>
        <comment>cli_restore_app_open</comment>
        <translation>Pinvale 已打开；请先关闭它，再重新恢复</translation>
    </message>
    <message>
        <source>%1 entries of the backup are damaged</source>
        <comment>cli_restore_damaged</comment>
        <translation>备份中有 %1 个条目已损坏</translation>
    </message>
    <message>
        <source>the current store could not be kept aside as %1</source>
        <comment>cli_restore_keep_failed</comment>
        <translation>无法将当前存储另存为 %1</translation>
    </message>
    <message>
        <source>the previous store is kept as %1</source>
        <comment>cli_restore_kept</comment>
        <translation>之前的存储保留为 %1</translation>
    </message>
    <message>
        <source>%1 is no backup; a restore takes a Pinvale backup (.json)</source>
        <comment>cli_restore_not_backup</comment>
        <translation>%1 不是备份；恢复需要 Pinvale 备份 (.json)</translation>
    </message>
    <message>
        <source>nothing restored: %1</source>
        <comment>cli_restore_refused</comment>
        <translation>未恢复任何内容：%1</translation>
    </message>
    <message>
        <source>%1 positions and the settings restored from %2</source>
        <comment>cli_restored</comment>
        <translation>已从 %2 恢复 %1 个位置和设置</translation>
    </message>
    <message>
        <source>Saved — the file is at %1</source>
        <comment>export_file_at</comment>
        <translation>已保存 — 文件位于 %1</translation>
    </message>
    <message>
        <source>No mail program found — the file is at %1</source>
        <comment>export_no_mail</comment>
        <translation>未找到邮件程序 — 文件位于 %1</translation>
    </message>
    <message>
        <source>No program opens this file — it is at %1</source>
        <comment>export_no_viewer</comment>
        <translation>没有程序能打开此文件 — 它位于 %1</translation>
    </message>
    <message>
        <source>%1 of them already stored (same place, time and name)</source>
        <comment>file_already_stored</comment>
        <translation>其中 %1 个已保存（地点、时间和名称相同）</translation>
    </message>
    <message>
        <source>no readable latitude and longitude in this record</source>
        <comment>file_csv_no_coordinates</comment>
        <translation>此记录中没有可读的纬度和经度</translation>
    </message>
    <message>
        <source>not a GeoJSON object</source>
        <comment>file_geojson_not</comment>
        <translation>不是 GeoJSON 对象</translation>
    </message>
    <message>
        <source>a line or area, not a point</source>
        <comment>file_not_a_point</comment>
        <translation>是线或区域，不是点</translation>
    </message>
    <message>
        <source>no position (GEO or a map link)</source>
        <comment>file_vcard_no_position</comment>
        <translation>没有位置（GEO 或地图链接）</translation>
    </message>
    <message>
        <source>No mail program found — the photo is at %1</source>
        <comment>share_photo_no_mail</comment>
        <translation>未找到邮件程序 — 照片位于 %1</translation>
    </message>
    <message>
        <source>Handed to the mail program — also on the clipboard</source>
        <comment>share_text_done</comment>
        <translation>已交给邮件程序 — 也已复制到剪贴板</translation>
    </message>
    <message>
        <source>No mail program found — the text is on the clipboard</source>
        <comment>share_text_no_mail</comment>
        <translation>未找到邮件程序 — 文本已在剪贴板上</translation>
    </message>
    <message>
        <source>Listening… say a place</source>
        <comment>speech_listening</comment>
        <translation>正在听… 请说出一个地点</translation>
    </message>
    <message>
        <source>Nothing recognised — press the microphone again</source>
        <comment>speech_not_recognised</comment>
        <translation>没有识别到内容 — 请再按一下麦克风</translation>
    </message>
    <message>
        <source>Speech input did not start — please try again</source>
        <comment>speech_not_started</comment>
        <translation>语音输入没有启动 — 请重试</translation>
    </message>
    <message>
        <source>%1 positions from %2</source>
        <comment>wifi_received_from</comment>
        <translation>来自 %2 的 %1 个位置</translation>
    </message>
    <message>
        <source>1 position from %1</source>
        <comment>wifi_received_one_from</comment>
        <translation>来自 %1 的 1 个位置</translation>
    </message>
    <message>
        <source>message refused: not complete within %1 s</source>
        <comment>wifi_refused_slow</comment>
        <translation>消息被拒绝：%1 秒内未完成</translation>
    </message>
    <message>
        <source>sending failed: too many posts waiting</source>
        <comment>wifi_sending_queue_full</comment>
        <translation>发送失败：等待发送的内容太多</translation>
    </message>
    <message>
        <source>Keeps the places you have been, with address, name and photo.</source>
        <comment>cli_about</comment>
        <translation>保存你去过的地方，包括地址、名称和照片。</translation>
    </message>
    <message>
        <source>Write the stored positions to FILE.</source>
        <comment>cli_export</comment>
        <translation>将已保存的位置写入 FILE。</translation>
    </message>
    <message>
        <source>The format follows the file's extension: %1.</source>
        <comment>cli_formats</comment>
        <translation>格式取决于文件扩展名：%1。</translation>
    </message>
    <message>
        <source>Add the positions of FILE to the stored ones.</source>
        <comment>cli_import</comment>
        <translation>将 FILE 中的位置添加到已保存的位置。</translation>
    </message>
    <message>
        <source>A geo: link to show, by coordinates (geo:48.137,11.575;u=20) or by place name (geo:0,0?q=Marienplatz+München).</source>
        <comment>cli_link</comment>
        <translation>要显示的 geo: 链接，可按坐标 (geo:48.137,11.575;u=20) 或按地名 (geo:0,0?q=Marienplatz+München)。</translation>
    </message>
    <message>
        <source>a geo: link and a file operation cannot be combined</source>
        <comment>cli_link_and_file</comment>
        <translation>geo: 链接不能与文件操作同时使用</translation>
    </message>
    <message>
        <source>--%1 needs a file name</source>
        <comment>cli_needs_file</comment>
        <translation>--%1 需要一个文件名</translation>
    </message>
    <message>
        <source>%1 is neither an option nor a geo: link</source>
        <comment>cli_not_a_link</comment>
        <translation>%1 既不是选项也不是 geo: 链接</translation>
    </message>
    <message>
        <source>one file operation at a time, please</source>
        <comment>cli_one_command</comment>
        <translation>请一次只进行一个文件操作</translation>
    </message>
    <message>
        <source>one geo: link at a time, please</source>
        <comment>cli_one_link</comment>
        <translation>请一次只给一个 geo: 链接</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more.</source>
        <comment>cli_try_help</comment>
        <translation>运行“%1 --help”了解更多。</translation>
    </message>
    <message>
        <source>The picture strip is full: at most %1 own pictures can be kept. Delete some to make room.</source>
        <comment>own_pictures_full</comment>
        <translation>图片栏已满：最多只能保留 %1 张自己的图片。请删除一些以腾出空间。</translation>
    </message>
    <message>
        <source>Pinvale is open for this data folder but does not answer; nothing was changed.</source>
        <comment>cli_app_silent</comment>
        <translation>Pinvale 已为此数据文件夹打开，但没有响应；未做任何更改。</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: its window was brought to the front.</source>
        <comment>handed_over</comment>
        <translation>Pinvale 已为 %1 打开：已将其窗口移到前面。</translation>
    </message>
    <message>
        <source>Pinvale is already open for %1: the link went to its window (%2).</source>
        <comment>link_handed_over</comment>
        <translation>Pinvale 已为 %1 打开：链接已交给其窗口（%2）。</translation>
    </message>
    <message>
        <source>geo link not used: %1</source>
        <comment>link_not_used</comment>
        <translation>未使用 geo 链接：%1</translation>
    </message>
    <message>
        <source>The app's socket belongs to another user: nothing was handed over.</source>
        <comment>link_untrusted</comment>
        <translation>应用的套接字属于另一个用户：未传递任何内容。</translation>
    </message>
    <message>
        <source>Pinvale is already running for %1 but does not answer; no second window is opened, so that neither writes over the other's positions.</source>
        <comment>not_answering</comment>
        <translation>Pinvale 已为 %1 运行，但没有响应；不会打开第二个窗口，以免两者互相覆盖位置。</translation>
    </message>
    <message>
        <source>This folder lists %1 names; only the first %2 are shown.</source>
        <comment>catalogue_folder_cut</comment>
        <translation>此文件夹列出 %1 个名称；只显示前 %2 个。</translation>
    </message>
    <message>
        <source>The app is in front</source>
        <comment>keep_awake_reason</comment>
        <translation>应用正在前台运行</translation>
    </message>
</context>
</TS>
