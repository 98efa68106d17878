<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en">
<context>
    <name>Lang</name>
    <message>
        <source>Settings</source>
        <comment>settings</comment>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Position</source>
        <comment>position</comment>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>accuracy</source>
        <comment>accuracy</comment>
        <translation>độ chính xác</translation>
    </message>
    <message>
        <source>meter</source>
        <comment>meter</comment>
        <translation>mét</translation>
    </message>
    <message>
        <source>waiting for GPS</source>
        <comment>waitinggps</comment>
        <translation>đang chờ GPS</translation>
    </message>
    <message>
        <source>requesting the Position</source>
        <comment>requesting_position</comment>
        <translation>đang yêu cầu vị trí</translation>
    </message>
    <message>
        <source>position found</source>
        <comment>positon_found</comment>
        <translation>đã tìm thấy vị trí</translation>
    </message>
    <message>
        <source>no local query possible.</source>
        <comment>no_local_query</comment>
        <translation>không tìm thấy địa chỉ.</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <comment>please_check_internet</comment>
        <translation>Vui lòng kiểm tra kết nối Internet</translation>
    </message>
    <message>
        <source>recommend</source>
        <comment>recommend</comment>
        <translation>giới thiệu</translation>
    </message>
    <message>
        <source>language</source>
        <comment>language</comment>
        <translation>ngôn ngữ</translation>
    </message>
    <message>
        <source>evaluate</source>
        <comment>evaluate</comment>
        <translation>đánh giá</translation>
    </message>
    <message>
        <source>back</source>
        <comment>back</comment>
        <translation>quay lại</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>yes</comment>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <comment>no</comment>
        <translation>Không</translation>
    </message>
    <message>
        <source>more Apps</source>
        <comment>more_Apps</comment>
        <translation>thêm ứng dụng</translation>
    </message>
    <message>
        <source>Pinvale Pro</source>
        <comment>appname_pro</comment>
        <translation>Pinvale Pro</translation>
    </message>
    <message>
        <source>GPS support missing</source>
        <comment>no_gps_support</comment>
        <translation>Không hỗ trợ GPS</translation>
    </message>
    <message>
        <source>My position</source>
        <comment>my_postion</comment>
        <translation>Vị trí của tôi</translation>
    </message>
    <message>
        <source>stored position</source>
        <comment>saved_pinvale</comment>
        <translation>vị trí đã lưu</translation>
    </message>
    <message>
        <source>places</source>
        <comment>places</comment>
        <translation>địa điểm</translation>
    </message>
    <message>
        <source>search</source>
        <comment>search</comment>
        <translation>tìm kiếm</translation>
    </message>
    <message>
        <source>Find a country, a city, a street or a place of interest.</source>
        <comment>find_a_country</comment>
        <translation>Tìm một quốc gia, thành phố, đường phố hoặc địa điểm đáng chú ý.</translation>
    </message>
    <message>
        <source>Would you rate me?</source>
        <comment>want_rate</comment>
        <translation>Bạn có muốn đánh giá tôi không?</translation>
    </message>
    <message>
        <source>later</source>
        <comment>later</comment>
        <translation>để sau</translation>
    </message>
    <message>
        <source>never</source>
        <comment>never</comment>
        <translation>không bao giờ</translation>
    </message>
    <message>
        <source>Delete item?</source>
        <comment>delete_me</comment>
        <translation>Xóa mục này?</translation>
    </message>
    <message>
        <source>delete ?</source>
        <comment>delete_it</comment>
        <translation>xóa?</translation>
    </message>
    <message>
        <source>design</source>
        <comment>design</comment>
        <translation>giao diện</translation>
    </message>
    <message>
        <source>name</source>
        <comment>name</comment>
        <translation>tên</translation>
    </message>
    <message>
        <source>What Place?</source>
        <comment>wich_place</comment>
        <translation>Địa điểm nào?</translation>
    </message>
    <message>
        <source>exchange</source>
        <comment>transfer</comment>
        <translation>trao đổi</translation>
    </message>
    <message>
        <source>I'm on my way</source>
        <comment>on_the_way</comment>
        <translation>Tôi đang trên đường đến</translation>
    </message>
    <message>
        <source>I be late slightly</source>
        <comment>be_late</comment>
        <translation>Tôi sẽ đến muộn một chút</translation>
    </message>
    <message>
        <source>I need help</source>
        <comment>need_help</comment>
        <translation>Tôi cần giúp đỡ</translation>
    </message>
</context>
</TS>
