<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>pttkeys</name>
    <message>
        <source>Please add at least one animation!</source>
        <translation>Please add at least one animation!</translation>
    </message>
    <message>
        <source>Please add at least one animation effect!</source>
        <translation>Please add at least one animation effect!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Request cancelled!</source>
        <translation>تم إلغاء الطلب!</translation>
    </message>
    <message>
        <source>Connection timeout!</source>
        <translation>انتهى وقت محاولة الاتصال!</translation>
    </message>
    <message>
        <source>Receive timeout!</source>
        <translation>مهلة الاستلام!</translation>
    </message>
    <message>
        <source>Send timeout!</source>
        <translation>مهلة الإرسال!</translation>
    </message>
    <message>
        <source>Connection problem!</source>
        <translation>مشكلة في الاتصال!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>هناك خطأ ما!</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>اقتراح غير جيد</translation>
    </message>
    <message>
        <source>Api Url Incorrect</source>
        <translation>عنوان Api Url غير صحيح</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>خطأ في الخادم الداخلي</translation>
    </message>
    <message>
        <source>change_theme</source>
        <translation>تغيير الثيم</translation>
    </message>
    <message>
        <source>change_language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>أُووبس!</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>تمام</translation>
    </message>
    <message>
        <source>refresh!</source>
        <translation>ينعش!</translation>
    </message>
    <message>
        <source>Empty or No data!</source>
        <translation>فارغة أو لا توجد بيانات!</translation>
    </message>
</context>
</TS>
