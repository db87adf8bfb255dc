<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>pttkeys</name>
    <message>
        <source>ZT-40</source>
        <translation>ZT-40</translation>
    </message>
    <message>
        <source>PTT</source>
        <translation>PTT</translation>
    </message>
    <message>
        <source>PTT1</source>
        <translation>PTT1</translation>
    </message>
    <message>
        <source>PTT2</source>
        <translation>PTT2</translation>
    </message>
    <message>
        <source>PTT3</source>
        <translation>PTT3</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Vol-</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>نقرة</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>تكرار متواصل</translation>
    </message>
    <message>
        <source>Press and Release</source>
        <translation>ضغط وتحرير</translation>
    </message>
    <message>
        <source>Mode 0: No Send</source>
        <translation>الوضع 0: بلا إرسال</translation>
    </message>
    <message>
        <source>Mode 1: Press/Release Macro</source>
        <translation>الوضع 1: ماكرو عند الضغط/التحرير</translation>
    </message>
    <message>
        <source>Mode 2: Release Loop (Counted)</source>
        <translation>الوضع 2: تكرار بعد التحرير (بعدد محدد)</translation>
    </message>
    <message>
        <source>Mode 3: Toggle Press Loop</source>
        <translation>الوضع 3: ضغطة تبدأ التكرار وضغطة توقفه</translation>
    </message>
    <message>
        <source>product (microphone)</source>
        <translation>ميكروفون محمول</translation>
    </message>
    <message>
        <source>product (desktop)</source>
        <translation>ميكروفون مكتبي</translation>
    </message>
    <message>
        <source>Key Settings</source>
        <translation>إعدادات المفاتيح</translation>
    </message>
    <message>
        <source>microphone</source>
        <translation>ميكروفون محمول</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>ميكروفون مكتبي</translation>
    </message>
    <message>
        <source>Key (Protocol)</source>
        <translation>إعداد المفاتيح</translation>
    </message>
    <message>
        <source>Rescan connected devices</source>
        <translation>إعادة البحث عن الأجهزة المتصلة</translation>
    </message>
    <message>
        <source>Read settings from device</source>
        <translation>قراءة الإعدادات من الجهاز</translation>
    </message>
    <message>
        <source>Save current settings to device</source>
        <translation>حفظ الإعدادات الحالية في الجهاز</translation>
    </message>
    <message>
        <source>Clear Selection Keys</source>
        <translation>إلغاء تحديد المفاتيح</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Save Config to Flash</source>
        <translation>حفظ في ذاكرة الفلاش</translation>
    </message>
    <message>
        <source>Restore Factory Defaults</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Maximum length of 120 characters</source>
        <translation>الحد الأقصى 120 حرفًا</translation>
    </message>
    <message>
        <source>Key Down：</source>
        <translation>عند الضغط:</translation>
    </message>
    <message>
        <source>Key Up:</source>
        <translation>عند التحرير:</translation>
    </message>
    <message>
        <source>Device status: Not connected</source>
        <translation>حالة الجهاز: غير متصل</translation>
    </message>
    <message>
        <source>Device status: Connected</source>
        <translation>حالة الجهاز: متصل</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>إعدادات الماكرو</translation>
    </message>
    <message>
        <source>Loop Interval (ms)</source>
        <translation>الفاصل بين التكرارات (مللي ثانية)</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>Press Macro</source>
        <translation>ماكرو الضغط</translation>
    </message>
    <message>
        <source>Release Macro</source>
        <translation>ماكرو التحرير</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>إضافة خطوة ماكرو</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>معرّف التقرير</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>الفأرة</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Data Len</source>
        <translation>طول البيانات</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>التأخير (مللي ثانية)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>لا توجد خطوات</translation>
    </message>
    <message>
        <source>Max macro length: </source>
        <translation>الحد الأقصى لطول الماكرو: </translation>
    </message>
    <message>
        <source>WheelVal</source>
        <translation>قيمة العجلة</translation>
    </message>
    <message>
        <source>Screen X</source>
        <translation>إحداثي X على الشاشة</translation>
    </message>
    <message>
        <source>Screen Y</source>
        <translation>إحداثي Y على الشاشة</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>هاتف</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>حاسوب</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>Mode 0: Macro editor disabled</source>
        <translation>الوضع 0: محرر الماكرو معطّل</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>الأزرار</translation>
    </message>
    <message>
        <source>L</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>R</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>M</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>زر 4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>زر 5</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>العجلة</translation>
    </message>
    <message>
        <source>Media Key</source>
        <translation>مفتاح وسائط</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>مفاتيح التعديل</translation>
    </message>
    <message>
        <source>Key Codes</source>
        <translation>رموز المفاتيح</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>وضع العمل</translation>
    </message>
    <message>
        <source>Key Mode Config</source>
        <translation>إعداد وضع المفتاح</translation>
    </message>
    <message>
        <source>Apply Loop</source>
        <translation>تطبيق التكرار</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>وضع الإضاءة</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>اختيار اللون</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>كتابة الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>مفتاح</translation>
    </message>
    <message>
        <source>RGB Light Settings</source>
        <translation>إعدادات إضاءة RGB</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Press On (Fixed)</source>
        <translation>إضاءة عند الضغط (لون ثابت)</translation>
    </message>
    <message>
        <source>Press On (Random)</source>
        <translation>إضاءة عند الضغط (لون عشوائي)</translation>
    </message>
    <message>
        <source>Always On (Random Press)</source>
        <translation>إضاءة دائمة (لون عشوائي مع كل ضغطة)</translation>
    </message>
    <message>
        <source>Always On (Fixed)</source>
        <translation>إضاءة دائمة (لون ثابت)</translation>
    </message>
    <message>
        <source>Gradient (Fixed)</source>
        <translation>تدرّج (لون ثابت)</translation>
    </message>
    <message>
        <source>Gradient (Random Press)</source>
        <translation>تدرّج (لون عشوائي مع كل ضغطة)</translation>
    </message>
    <message>
        <source>Breathing (Fixed)</source>
        <translation>تنفّس (لون ثابت)</translation>
    </message>
    <message>
        <source>Breathing (Random Press)</source>
        <translation>تنفّس (لون عشوائي مع كل ضغطة)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Color Change Speed (ms)</source>
        <translation>سرعة تغيّر اللون (مللي ثانية)</translation>
    </message>
    <message>
        <source>System Status RGB</source>
        <translation>أضواء حالة النظام</translation>
    </message>
    <message>
        <source>Bluetooth Connected</source>
        <translation>متصل عبر البلوتوث</translation>
    </message>
    <message>
        <source>USB Connected</source>
        <translation>متصل عبر USB</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>قيد الشحن</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>مشحون بالكامل</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>تم حفظ الإعدادات بنجاح!</translation>
    </message>
    <message>
        <source>Save settings failed!</source>
        <translation>تعذّر حفظ الإعدادات!</translation>
    </message>
    <message>
        <source>Factory reset successful!</source>
        <translation>تمت إعادة ضبط المصنع بنجاح!</translation>
    </message>
    <message>
        <source>Factory reset failed!</source>
        <translation>تعذّرت إعادة ضبط المصنع!</translation>
    </message>
    <message>
        <source>Confirm factory reset? This will restore all default settings.</source>
        <translation>هل تريد إعادة ضبط المصنع؟ ستُستعاد جميع الإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Select Keys</source>
        <translation>اختيار المفاتيح</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Numpad</source>
        <translation>لوحة الأرقام</translation>
    </message>
    <message>
        <source>Click ⌨ to pick keys</source>
        <translation>انقر ⌨ لاختيار المفاتيح</translation>
    </message>
    <message>
        <source>Select Media Key</source>
        <translation>اختيار مفتاح وسائط</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>إعداد المفاتيح</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>محرر الماكرو</translation>
    </message>
    <message>
        <source>RGB Settings</source>
        <translation>إعدادات RGB</translation>
    </message>
    <message>
        <source>System RGB</source>
        <translation>إضاءة النظام</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>إعدادات سريعة</translation>
    </message>
    <message>
        <source>Quick Presets</source>
        <translation>إعدادات جاهزة</translation>
    </message>
    <message>
        <source>Apply predefined macro presets — overwrites key settings for the selected button.</source>
        <translation>تطبيق إعدادات ماكرو جاهزة — تستبدل إعدادات المفتاح 0 والمفتاح 1.</translation>
    </message>
    <message>
        <source>— Select a preset —</source>
        <translation>— اختر إعدادًا جاهزًا —</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>BT Address</source>
        <translation>عنوان البلوتوث</translation>
    </message>
    <message>
        <source>BLE Power</source>
        <translation>قدرة إرسال BLE</translation>
    </message>
    <message>
        <source>BLE Name</source>
        <translation>اسم BLE</translation>
    </message>
    <message>
        <source>* Requires restart to take effect</source>
        <translation>* يسري التغيير بعد إعادة التشغيل</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>الإيقاف التلقائي</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Device Control</source>
        <translation>التحكم في الجهاز</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Please add at least one animation!</source>
        <translation>يُرجى إضافة حركة واحدة على الأقل!</translation>
    </message>
    <message>
        <source>Please add at least one animation effect!</source>
        <translation>يُرجى إضافة تأثير حركي واحد على الأقل!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>No compatible devices found</source>
        <translation>لم يُعثر على أجهزة متوافقة</translation>
    </message>
    <message>
        <source>Key settings and long text cannot coexist!</source>
        <translation>لا يمكن الجمع بين إعدادات المفاتيح والنص الطويل!</translation>
    </message>
    <message>
        <source>Download settings successful!</source>
        <translation>تم إرسال الإعدادات إلى الجهاز بنجاح!</translation>
    </message>
    <message>
        <source>Download settings failed!</source>
        <translation>تعذّر إرسال الإعدادات إلى الجهاز!</translation>
    </message>
    <message>
        <source>Please select at least one button before downloading configuration data!</source>
        <translation>يُرجى اختيار زر واحد على الأقل قبل إرسال بيانات الإعداد!</translation>
    </message>
    <message>
        <source>Opening device failed!</source>
        <translation>تعذّر فتح الجهاز!</translation>
    </message>
    <message>
        <source>No permission to open the device (%1)</source>
        <extracomment>tool message</extracomment>
        <translation>لا يوجد إذن لفتح الجهاز (%1)</translation>
    </message>
    <message>
        <source>The device was found at %1, but this user may not open it.</source>
        <extracomment>tool message</extracomment>
        <translation>عُثر على الجهاز في %1، لكن هذا المستخدم لا يملك إذن فتحه.</translation>
    </message>
    <message>
        <source>Install the pttkeys package, which brings the rule that grants access, or run this command once:</source>
        <extracomment>tool message</extracomment>
        <translation>ثبّت حزمة pttkeys التي تحمل القاعدة التي تمنح الإذن، أو شغّل هذا الأمر مرة واحدة:</translation>
    </message>
    <message>
        <source>Then press &quot;Rescan connected devices&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>ثم اضغط &quot;إعادة فحص الأجهزة المتصلة&quot;.</translation>
    </message>
    <message>
        <source>Why can&apos;t I connect?</source>
        <extracomment>tool message</extracomment>
        <translation>لماذا لا أستطيع الاتصال؟</translation>
    </message>
    <message>
        <source>Click for help: Why can&apos;t I connect?</source>
        <extracomment>tool message</extracomment>
        <translation>انقر للمساعدة: لماذا لا أستطيع الاتصال؟</translation>
    </message>
    <message>
        <source>Copy command</source>
        <extracomment>tool message</extracomment>
        <translation>نسخ الأمر</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>tool message</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>tool message</extracomment>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>Device log</source>
        <extracomment>tool message</extracomment>
        <translation>سجل الجهاز</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>tool message</extracomment>
        <translation>الأمر:</translation>
    </message>
    <message>
        <source>All commands</source>
        <extracomment>tool message</extracomment>
        <translation>كل الأوامر</translation>
    </message>
    <message>
        <source>Diagnostic lines</source>
        <extracomment>tool message</extracomment>
        <translation>أسطر التشخيص</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>tool message</extracomment>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Save…</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ…</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>tool message</extracomment>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Direction</source>
        <extracomment>tool message</extracomment>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Bytes</source>
        <extracomment>tool message</extracomment>
        <translation>البايتات</translation>
    </message>
    <message>
        <source>Save the device log</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ سجل الجهاز</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <extracomment>tool message</extracomment>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Device log saved to %1</source>
        <extracomment>tool message</extracomment>
        <translation>حُفظ سجل الجهاز في %1</translation>
    </message>
    <message>
        <source>Saving the device log to %1 failed</source>
        <extracomment>tool message</extracomment>
        <translation>تعذّر حفظ سجل الجهاز في %1</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>tool message</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Test the button…</source>
        <extracomment>tool message</extracomment>
        <translation>اختبار الزر…</translation>
    </message>
    <message>
        <source>Test the button</source>
        <extracomment>tool message</extracomment>
        <translation>اختبار الزر</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>tool message</extracomment>
        <translation>%1 ضغط</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>tool message</extracomment>
        <translation>%1 تحرير</translation>
    </message>
    <message>
        <source>Wheel %1</source>
        <extracomment>tool message</extracomment>
        <translation>العجلة %1</translation>
    </message>
    <message>
        <source>Pointer to %1, %2</source>
        <extracomment>tool message</extracomment>
        <translation>المؤشر إلى %1، %2</translation>
    </message>
    <message>
        <source>Pointer by %1, %2</source>
        <extracomment>tool message</extracomment>
        <translation>تحريك المؤشر بمقدار %1، %2</translation>
    </message>
    <message>
        <source>Report %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>التقرير %1: %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>tool message</extracomment>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>end of %1</source>
        <extracomment>tool message</extracomment>
        <translation>نهاية %1</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1، الخطوة %2</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1، الجولة %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1 عند %2</translation>
    </message>
    <message>
        <source>Differs from %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>يختلف عن %1: %2</translation>
    </message>
    <message>
        <source>expected %1, nothing more arrived</source>
        <extracomment>tool message</extracomment>
        <translation>المتوقع %1، ولم يصل شيء آخر</translation>
    </message>
    <message>
        <source>expected %1, received %2</source>
        <extracomment>tool message</extracomment>
        <translation>المتوقع %1، والمستلم %2</translation>
    </message>
    <message>
        <source>%1 came at %2, expected at %3</source>
        <extracomment>tool message</extracomment>
        <translation>وصل %1 عند %2، والمتوقع عند %3</translation>
    </message>
    <message>
        <source>received %1, which it does not send</source>
        <extracomment>tool message</extracomment>
        <translation>استُلم %1، وهو لا يرسله</translation>
    </message>
    <message>
        <source>The work mode of %1 is not known</source>
        <extracomment>tool message</extracomment>
        <translation>وضع عمل %1 غير معروف</translation>
    </message>
    <message>
        <source>%1 (press)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (ضغط)</translation>
    </message>
    <message>
        <source>%1 (release)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (تحرير)</translation>
    </message>
    <message>
        <source>%1 (press and release)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (ضغط ثم تحرير)</translation>
    </message>
    <message>
        <source>%1 sends nothing</source>
        <extracomment>tool message</extracomment>
        <translation>%1 لا يرسل شيئًا</translation>
    </message>
    <message>
        <source>Nothing received yet</source>
        <extracomment>tool message</extracomment>
        <translation>لم يصل شيء بعد</translation>
    </message>
    <message>
        <source>Matches the first %1 rounds of %2</source>
        <extracomment>tool message</extracomment>
        <translation>يطابق أول %1 جولات من %2</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>tool message</extracomment>
        <translation>يطابق %1</translation>
    </message>
    <message>
        <source>What the button sends</source>
        <extracomment>tool message</extracomment>
        <translation>ما يرسله الزر</translation>
    </message>
    <message>
        <source>How the chart is worked out</source>
        <extracomment>tool message</extracomment>
        <translation>كيف يُحسب هذا المخطط</translation>
    </message>
    <message>
        <source>How the device plays its macros in time is not documented. The chart assumes: a step takes effect at its time and the next follows after its delay; a keyboard step holds exactly its keys until a later step changes them, and when a list ends everything is released; a loop round begins one loop interval after the last one ended; a release while the press macro plays waits for its end; in mode 3 the second press lets the round that plays finish.</source>
        <extracomment>tool message</extracomment>
        <translation>طريقة تشغيل الجهاز لوحدات الماكرو عبر الزمن غير موثقة. يفترض المخطط ما يلي: تسري كل خطوة في وقتها وتليها الخطوة التالية بعد تأخيرها؛ تُبقي خطوة لوحة المفاتيح مفاتيحها مضغوطة حتى تغيّرها خطوة لاحقة، وعند انتهاء القائمة يُحرَّر كل شيء؛ تبدأ جولة التكرار بعد فاصل تكرار واحد من انتهاء الجولة السابقة؛ التحرير أثناء تشغيل ماكرو الضغط ينتظر انتهاءه؛ في الوضع 3 تسمح الضغطة الثانية للجولة الجارية بالانتهاء.</translation>
    </message>
    <message>
        <source>Press again after</source>
        <extracomment>tool message</extracomment>
        <translation>الضغط مجددًا بعد</translation>
    </message>
    <message>
        <source>Hold for</source>
        <extracomment>tool message</extracomment>
        <translation>مدة الضغط</translation>
    </message>
    <message>
        <source>Timeline of %1</source>
        <extracomment>tool message</extracomment>
        <translation>الخط الزمني لـ %1</translation>
    </message>
    <message>
        <source>The list beside it names every event.</source>
        <extracomment>tool message</extracomment>
        <translation>القائمة المجاورة تذكر كل حدث.</translation>
    </message>
    <message>
        <source>Events of %1</source>
        <extracomment>tool message</extracomment>
        <translation>أحداث %1</translation>
    </message>
    <message>
        <source>The macros of %1 have not been read yet.</source>
        <extracomment>tool message</extracomment>
        <translation>لم تُقرأ وحدات ماكرو %1 بعد.</translation>
    </message>
    <message>
        <source>Only the first %1 loop rounds are shown.</source>
        <extracomment>tool message</extracomment>
        <translation>تُعرض أول %1 جولات تكرار فقط.</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <extracomment>tool message</extracomment>
        <translation>ضُغط %1</translation>
    </message>
    <message>
        <source>%1 released</source>
        <extracomment>tool message</extracomment>
        <translation>حُرّر %1</translation>
    </message>
    <message>
        <source>This window shows what this computer receives, from the button or from any keyboard or mouse. While it is open, keys go to this list and nowhere else. Press Escape twice within a second to close it. Pointer moves and raw reports are listed but not compared; times may differ by up to %1 ms.</source>
        <extracomment>tool message</extracomment>
        <translation>تعرض هذه النافذة ما يستلمه هذا الحاسوب، من الزر أو من أي لوحة مفاتيح أو فأرة. ما دامت مفتوحة تذهب المفاتيح إلى هذه القائمة فقط. اضغط Escape مرتين خلال ثانية لإغلاقها. تُعرض حركات المؤشر والتقارير الخام دون مقارنتها؛ قد تختلف الأوقات حتى %1 مللي ثانية.</translation>
    </message>
    <message>
        <source>Press the button, or click, scroll and move the pointer here</source>
        <extracomment>tool message</extracomment>
        <translation>اضغط الزر، أو انقر ومرّر وحرّك المؤشر هنا</translation>
    </message>
    <message>
        <source>Received events</source>
        <extracomment>tool message</extracomment>
        <translation>الأحداث المستلمة</translation>
    </message>
    <message>
        <source>Compare with</source>
        <extracomment>tool message</extracomment>
        <translation>قارن مع</translation>
    </message>
    <message>
        <source>Simulated device:</source>
        <extracomment>tool message</extracomment>
        <translation>الجهاز المحاكى:</translation>
    </message>
    <message>
        <source>Press %1</source>
        <extracomment>tool message</extracomment>
        <translation>اضغط %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <extracomment>tool message</extracomment>
        <translation>حرّر %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>tool message</extracomment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>%1 (simulated)</source>
        <extracomment>tool message</extracomment>
        <translation>%1 (محاكاة)</translation>
    </message>
    <message>
        <source>Reading what %1 sends…</source>
        <extracomment>tool message</extracomment>
        <translation>جارٍ قراءة ما يرسله %1…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>tool message</extracomment>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <extracomment>tool message</extracomment>
        <translation>إصدار Qt ‏%1</translation>
    </message>
    <message>
        <source>hidapi %1</source>
        <extracomment>tool message</extracomment>
        <translation>إصدار hidapi ‏%1</translation>
    </message>
    <message>
        <source>No device connected</source>
        <extracomment>tool message</extracomment>
        <translation>لا يوجد جهاز متصل</translation>
    </message>
    <message>
        <source>Only one program can talk to the device at a time. It opens here by itself as soon as the other program lets go of it.</source>
        <extracomment>tool message</extracomment>
        <translation>لا يمكن إلا لبرنامج واحد أن يتواصل مع الجهاز في وقت واحد. سيُفتح هنا تلقائيًا بمجرد أن يتركه البرنامج الآخر.</translation>
    </message>
    <message>
        <source>Connected device: %1</source>
        <extracomment>tool message</extracomment>
        <translation>الجهاز المتصل: %1</translation>
    </message>
    <message>
        <source>USB id %1:%2, usage page 0x%3</source>
        <extracomment>tool message</extracomment>
        <translation>معرّف USB ‏%1:%2، صفحة الاستخدام 0x%3</translation>
    </message>
    <message>
        <source>Node: %1</source>
        <extracomment>tool message</extracomment>
        <translation>عقدة الجهاز: %1</translation>
    </message>
    <message>
        <source>Product type %1, %2 buttons, %3 macro slots</source>
        <extracomment>tool message</extracomment>
        <translation>نوع المنتج %1، عدد الأزرار %2، خانات الماكرو %3</translation>
    </message>
    <message>
        <source>Product type %1</source>
        <extracomment>tool message</extracomment>
        <translation>نوع المنتج %1</translation>
    </message>
    <message>
        <source>No matching device is attached.</source>
        <extracomment>tool message</extracomment>
        <translation>لا يوجد جهاز مطابق موصول.</translation>
    </message>
    <message>
        <source>The device at %1 opens normally.</source>
        <extracomment>tool message</extracomment>
        <translation>الجهاز في %1 يُفتح بشكل طبيعي.</translation>
    </message>
    <message>
        <source>The device at %1 cannot be opened: %2</source>
        <extracomment>tool message</extracomment>
        <translation>تعذّر فتح الجهاز في %1: %2</translation>
    </message>
    <message>
        <source>RGB settings read successfully!</source>
        <translation>تمت قراءة إعدادات RGB بنجاح!</translation>
    </message>
    <message>
        <source>RGB settings read failed!</source>
        <translation>تعذّرت قراءة إعدادات RGB!</translation>
    </message>
    <message>
        <source>RGB settings written successfully!</source>
        <translation>تمت كتابة إعدادات RGB بنجاح!</translation>
    </message>
    <message>
        <source>RGB settings write failed!</source>
        <translation>تعذّرت كتابة إعدادات RGB!</translation>
    </message>
    <message>
        <source>Macro settings read successfully!</source>
        <translation>تمت قراءة إعدادات الماكرو بنجاح!</translation>
    </message>
    <message>
        <source>Macro settings read failed!</source>
        <translation>تعذّرت قراءة إعدادات الماكرو!</translation>
    </message>
    <message>
        <source>Macro settings written successfully!</source>
        <translation>تمت كتابة إعدادات الماكرو بنجاح!</translation>
    </message>
    <message>
        <source>Macro settings write failed!</source>
        <translation>تعذّرت كتابة إعدادات الماكرو!</translation>
    </message>
    <message>
        <source>key_mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>key_vol_up</source>
        <translation>رفع الصوت</translation>
    </message>
    <message>
        <source>key_vol_down</source>
        <translation>خفض الصوت</translation>
    </message>
    <message>
        <source>key_next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>key_prev</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>key_play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>key_stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>key_mypc</source>
        <translation>جهاز الحاسوب</translation>
    </message>
    <message>
        <source>key_calc</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>key_player</source>
        <translation>مشغّل الوسائط</translation>
    </message>
    <message>
        <source>key_email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>key_browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>key_search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>key_back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>key_fwd</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>key_refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>key_fav</source>
        <translation>المفضلة</translation>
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
        <translation>طلب غير صالح</translation>
    </message>
    <message>
        <source>Api Url Incorrect</source>
        <translation>عنوان Api Url غير صحيح</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>خطأ داخلي في الخادم</translation>
    </message>
    <message>
        <source>change_theme</source>
        <translation>تغيير المظهر</translation>
    </message>
    <message>
        <source>change_language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>تمام</translation>
    </message>
    <message>
        <source>refresh!</source>
        <translation>تحديث!</translation>
    </message>
    <message>
        <source>Empty or No data!</source>
        <translation>فارغة أو لا توجد بيانات!</translation>
    </message>
    <message>
        <source>Texts can only hold Latin characters (up to U+00FF); use Hex for other bytes.</source>
        <extracomment>tool message</extracomment>
        <translation>لا تقبل النصوص إلا الأحرف اللاتينية (حتى U+00FF)؛ استخدم الوضع الست عشري (Hex) لغيرها من البايتات.</translation>
    </message>
    <message>
        <source>PTT Key Configuration</source>
        <extracomment>tool message</extracomment>
        <translation>إعداد مفاتيح PTT</translation>
    </message>
    <message>
        <source>Interval per round</source>
        <extracomment>tool message</extracomment>
        <translation>الفاصل الزمني لكل دورة</translation>
    </message>
    <message>
        <source>Loop count</source>
        <extracomment>tool message</extracomment>
        <translation>عدد الدورات</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>tool message</extracomment>
        <translation>مللي ثانية</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>tool message</extracomment>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>tool message</extracomment>
        <translation>مرة</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>tool message</extracomment>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>tool message</extracomment>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>tool message</extracomment>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>tool message</extracomment>
        <translation>درجة اللون</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>tool message</extracomment>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>tool message</extracomment>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <extracomment>tool message</extracomment>
        <translation>التشبع والسطوع</translation>
    </message>
    <message>
        <source>Capturing a screen position needs an X11 or Windows session; this session does not let a program read the pointer outside its own windows.</source>
        <extracomment>tool message</extracomment>
        <translation>يتطلب التقاط موضع على الشاشة جلسة X11 أو Windows؛ هذه الجلسة لا تسمح لأي برنامج بقراءة موضع المؤشر خارج نوافذه.</translation>
    </message>
    <message>
        <source>The X display cannot be opened, so no screen position can be captured.</source>
        <extracomment>tool message</extracomment>
        <translation>تعذّر فتح شاشة X، لذا لا يمكن التقاط موضع على الشاشة.</translation>
    </message>
    <message>
        <source>The screen size is unknown, so no screen position can be captured.</source>
        <extracomment>tool message</extracomment>
        <translation>حجم الشاشة غير معروف، لذا لا يمكن التقاط موضع على الشاشة.</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <extracomment>tool message</extracomment>
        <translation>تأخير %1</translation>
    </message>
    <message>
        <source>%1 delete</source>
        <extracomment>tool message</extracomment>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>%1 kind</source>
        <extracomment>tool message</extracomment>
        <translation>نوع %1</translation>
    </message>
    <message>
        <source>%1 slot</source>
        <extracomment>tool message</extracomment>
        <translation>موضع %1</translation>
    </message>
    <message>
        <source>Capturing a screen position is not available in this window.</source>
        <extracomment>tool message</extracomment>
        <translation>التقاط موضع على الشاشة غير متاح في هذه النافذة.</translation>
    </message>
    <message>
        <source>Press step %1</source>
        <extracomment>tool message</extracomment>
        <translation>خطوة الضغط %1</translation>
    </message>
    <message>
        <source>Release step %1</source>
        <extracomment>tool message</extracomment>
        <translation>خطوة التحرير %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>tool message</extracomment>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>Choose the colour for %1</source>
        <extracomment>tool message</extracomment>
        <translation>اختيار لون %1</translation>
    </message>
    <message>
        <source>Write the colour for %1 to the device</source>
        <extracomment>tool message</extracomment>
        <translation>كتابة لون %1 إلى الجهاز</translation>
    </message>
    <message>
        <source>滚轮上下 — 刷抖音</source>
        <extracomment>tool message</extracomment>
        <translation>العجلة لأعلى/لأسفل — تطبيقات الفيديو القصير</translation>
    </message>
    <message>
        <source>模拟鼠标滚轮，适用于安卓抖音等短视频上下滑动</source>
        <extracomment>tool message</extracomment>
        <translation>يحاكي عجلة الفأرة للتمرير لأعلى ولأسفل في تطبيقات الفيديو القصير على أندرويد</translation>
    </message>
    <message>
        <source>侧键上下 — 苹果抖音</source>
        <extracomment>tool message</extracomment>
        <translation>الأزرار الجانبية لأعلى/لأسفل — الفيديو القصير على iOS</translation>
    </message>
    <message>
        <source>模拟鼠标侧键，需在iOS辅助触控中设置自定义按钮</source>
        <extracomment>tool message</extracomment>
        <translation>يحاكي الأزرار الجانبية للفأرة؛ يتطلب إعداد أزرار مخصّصة في إعدادات اللمس المساعد على iOS</translation>
    </message>
    <message>
        <source>需设置: 辅助触控→设备→自定义按钮→键盘按键设为滚动</source>
        <extracomment>tool message</extracomment>
        <translation>الإعداد: اللمس المساعد ← الأجهزة ← الأزرار المخصّصة ← اضبط مفاتيح لوحة المفاتيح على التمرير</translation>
    </message>
    <message>
        <source>音量加减 — 拍照/翻页</source>
        <extracomment>tool message</extracomment>
        <translation>رفع/خفض الصوت — التصوير/تقليب الصفحات</translation>
    </message>
    <message>
        <source>模拟音量±键，可用于拍照或部分安卓软件翻页</source>
        <extracomment>tool message</extracomment>
        <translation>يحاكي مفتاحي رفع الصوت وخفضه، للتصوير أو لتقليب الصفحات في بعض تطبيقات أندرويد</translation>
    </message>
    <message>
        <source>左右方向 — 微信阅读</source>
        <extracomment>tool message</extracomment>
        <translation>السهمان الأيسر/الأيمن — قراءة الكتب الإلكترونية</translation>
    </message>
    <message>
        <source>发送← →方向键，适用于微信阅读、电子书翻页</source>
        <extracomment>tool message</extracomment>
        <translation>يرسل مفتاحي الاتجاه ← → لتقليب الصفحات في تطبيقات القراءة والكتب الإلكترونية</translation>
    </message>
    <message>
        <source>上下方向键</source>
        <extracomment>tool message</extracomment>
        <translation>مفتاحا السهمين لأعلى/لأسفل</translation>
    </message>
    <message>
        <source>发送↑ ↓方向键，适用于列表滚动、菜单导航</source>
        <extracomment>tool message</extracomment>
        <translation>يرسل مفتاحي الاتجاه ↑ ↓ لتمرير القوائم والتنقل في القوائم المنسدلة</translation>
    </message>
    <message>
        <source>上一曲/下一曲 — 媒体控制</source>
        <extracomment>tool message</extracomment>
        <translation>المقطع السابق/التالي — التحكم بالوسائط</translation>
    </message>
    <message>
        <source>模拟媒体播放器上一首/下一首按键</source>
        <extracomment>tool message</extracomment>
        <translation>يحاكي مفتاحي المقطع السابق والتالي في مشغّل الوسائط</translation>
    </message>
    <message>
        <source>复制/粘贴 — Ctrl+C/V</source>
        <extracomment>tool message</extracomment>
        <translation>نسخ/لصق — Ctrl+C/V</translation>
    </message>
    <message>
        <source>模拟键盘复制Ctrl+C与粘贴Ctrl+V</source>
        <extracomment>tool message</extracomment>
        <translation>يحاكي النسخ (Ctrl+C) واللصق (Ctrl+V) من لوحة المفاتيح</translation>
    </message>
    <message>
        <source>安卓连点器 — 鼠标连点</source>
        <extracomment>tool message</extracomment>
        <translation>النقر التلقائي لأندرويد — نقرات الفأرة</translation>
    </message>
    <message>
        <source>模式3循环发送，适用于游戏连击</source>
        <extracomment>tool message</extracomment>
        <translation>الوضع 3 يرسل بشكل متكرر، للنقرات السريعة في الألعاب</translation>
    </message>
    <message>
        <source>注: 需同时声明绝对鼠标和相对鼠标</source>
        <extracomment>tool message</extracomment>
        <translation>ملاحظة: يجب أن يعلن الجهاز عن الفأرة المطلقة والفأرة النسبية معًا</translation>
    </message>
    <message>
        <source>苹果连点器 — 鼠标连点</source>
        <extracomment>tool message</extracomment>
        <translation>النقر التلقائي لـ iOS — نقرات الفأرة</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <extracomment>tool message</extracomment>
        <translation>تطبيق %1</translation>
    </message>
    <message>
        <source>Applying…</source>
        <extracomment>tool message</extracomment>
        <translation>جارٍ التطبيق…</translation>
    </message>
    <message>
        <source>Applying %1</source>
        <extracomment>tool message</extracomment>
        <translation>جارٍ تطبيق %1</translation>
    </message>
    <message>
        <source>Restart command sent!</source>
        <extracomment>tool message</extracomment>
        <translation>تم إرسال أمر إعادة التشغيل!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <extracomment>tool message</extracomment>
        <translation>فشلت إعادة التشغيل!</translation>
    </message>
    <message>
        <source>Shutdown command sent!</source>
        <extracomment>tool message</extracomment>
        <translation>تم إرسال أمر إيقاف التشغيل!</translation>
    </message>
    <message>
        <source>Shutdown failed!</source>
        <extracomment>tool message</extracomment>
        <translation>فشل إيقاف التشغيل!</translation>
    </message>
    <message>
        <source>Settings read successfully!</source>
        <extracomment>tool message</extracomment>
        <translation>تمت قراءة الإعدادات بنجاح!</translation>
    </message>
    <message>
        <source>Read settings failed!</source>
        <extracomment>tool message</extracomment>
        <translation>فشلت قراءة الإعدادات!</translation>
    </message>
    <message>
        <source>Device status: Not responding</source>
        <extracomment>tool message</extracomment>
        <translation>حالة الجهاز: لا يستجيب</translation>
    </message>
    <message>
        <source>Sent, but the device did not answer!</source>
        <extracomment>tool message</extracomment>
        <translation>تم الإرسال، لكن الجهاز لم يستجب!</translation>
    </message>
    <message>
        <source>Device type</source>
        <extracomment>tool message</extracomment>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>Interface language</source>
        <extracomment>tool message</extracomment>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Save current settings to device (BLE Power)</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ الإعدادات الحالية في الجهاز (قدرة إرسال BLE)</translation>
    </message>
    <message>
        <source>Save current settings to device (BLE Name)</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ الإعدادات الحالية في الجهاز (اسم BLE)</translation>
    </message>
    <message>
        <source>Save current settings to device (Auto Shutdown)</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ الإعدادات الحالية في الجهاز (الإيقاف التلقائي)</translation>
    </message>
    <message>
        <source>Device status: Connected (demo)</source>
        <extracomment>tool message</extracomment>
        <translation>حالة الجهاز: متصل (عرض تجريبي)</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>tool message</extracomment>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>The previous settings are back.</source>
        <extracomment>tool message</extracomment>
        <translation>عادت الإعدادات السابقة.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>tool message</extracomment>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Applied, not stored</source>
        <extracomment>tool message</extracomment>
        <translation>مطبّق، غير مخزّن</translation>
    </message>
    <message>
        <source>Save all changes</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ كل التغييرات</translation>
    </message>
    <message>
        <source>All changes saved: %1.</source>
        <extracomment>tool message</extracomment>
        <translation>حُفظت كل التغييرات: %1.</translation>
    </message>
    <message>
        <source>Not saved: %1. The rest was saved.</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُحفظ: %1. حُفظ الباقي.</translation>
    </message>
    <message>
        <source>Save settings failed! Not saved: %1.</source>
        <extracomment>tool message</extracomment>
        <translation>فشل حفظ الإعدادات! لم يُحفظ: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: no device is connected.</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُحفظ شيء: لا يوجد جهاز متصل.</translation>
    </message>
    <message>
        <source>Nothing saved: the macros of %1 are still being read.</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُحفظ شيء: ما زالت قراءة وحدات الماكرو لـ %1 جارية.</translation>
    </message>
    <message>
        <source>Nothing saved: this panel cannot be saved now.</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُحفظ شيء: لا يمكن حفظ هذه اللوحة الآن.</translation>
    </message>
    <message>
        <source>work mode</source>
        <extracomment>tool message</extracomment>
        <translation>وضع العمل</translation>
    </message>
    <message>
        <source>lighting mode</source>
        <extracomment>tool message</extracomment>
        <translation>وضع الإضاءة</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>tool message</extracomment>
        <translation>اللون</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>tool message</extracomment>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>lighting speed</source>
        <extracomment>tool message</extracomment>
        <translation>سرعة الإضاءة</translation>
    </message>
    <message>
        <source>Bluetooth name</source>
        <extracomment>tool message</extracomment>
        <translation>اسم البلوتوث</translation>
    </message>
    <message>
        <source>Bluetooth power</source>
        <extracomment>tool message</extracomment>
        <translation>قوة البلوتوث</translation>
    </message>
    <message>
        <source>auto-shutdown</source>
        <extracomment>tool message</extracomment>
        <translation>الإيقاف التلقائي</translation>
    </message>
    <message>
        <source>macros</source>
        <extracomment>tool message</extracomment>
        <translation>وحدات الماكرو</translation>
    </message>
    <message>
        <source>press macro, step %1</source>
        <extracomment>tool message</extracomment>
        <translation>ماكرو الضغط، الخطوة %1</translation>
    </message>
    <message>
        <source>release macro, step %1</source>
        <extracomment>tool message</extracomment>
        <translation>ماكرو التحرير، الخطوة %1</translation>
    </message>
    <message>
        <source>%1: the device did not answer the read-back</source>
        <extracomment>tool message</extracomment>
        <translation>%1: لم يُجب الجهاز على القراءة للتحقق</translation>
    </message>
    <message>
        <source>%1: the device reports another step than was written</source>
        <extracomment>tool message</extracomment>
        <translation>%1: يُبلغ الجهاز عن خطوة غير التي كُتبت</translation>
    </message>
    <message>
        <source>%1: written %2, the device reports %3</source>
        <extracomment>tool message</extracomment>
        <translation>%1: كُتب %2، ويُبلغ الجهاز عن %3</translation>
    </message>
    <message>
        <source>Cut: the device holds more of this name, from a character this tool cannot show. Copies and undo leave the name as it is unless you change it.</source>
        <extracomment>tool message</extracomment>
        <translation>مقطوع: يحتفظ الجهاز بمزيد من هذا الاسم، بدءًا من حرف لا تستطيع هذه الأداة عرضه. لا يغيّر النسخ والتراجع الاسم ما لم تغيّره أنت.</translation>
    </message>
    <message>
        <source>Discard unsaved changes?</source>
        <extracomment>tool message</extracomment>
        <translation>هل تريد تجاهل التغييرات غير المحفوظة؟</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>tool message</extracomment>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Save all</source>
        <extracomment>tool message</extracomment>
        <translation>حفظ الكل</translation>
    </message>
    <message>
        <source>These unsaved changes will be lost: %1</source>
        <extracomment>tool message</extracomment>
        <translation>ستُفقد هذه التغييرات غير المحفوظة: %1</translation>
    </message>
    <message>
        <source>device settings</source>
        <extracomment>tool message</extracomment>
        <translation>إعدادات الجهاز</translation>
    </message>
    <message>
        <source>last written by this tool</source>
        <extracomment>tool message</extracomment>
        <translation>آخر قيمة كتبتها هذه الأداة</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>tool message</extracomment>
        <translation>غير معروفة</translation>
    </message>
    <message>
        <source>not yet sent to the device</source>
        <extracomment>tool message</extracomment>
        <translation>لم تُرسل إلى الجهاز بعد</translation>
    </message>
    <message>
        <source>The device cannot report these colours: shown are the ones this tool last wrote to it.</source>
        <extracomment>tool message</extracomment>
        <translation>لا يستطيع الجهاز الإبلاغ عن هذه الألوان: المعروضة هي آخر ما كتبته هذه الأداة إليه.</translation>
    </message>
    <message>
        <source>The device cannot report these colours, and this tool has not written any to it: they are not known.</source>
        <extracomment>tool message</extracomment>
        <translation>لا يستطيع الجهاز الإبلاغ عن هذه الألوان، ولم تكتب هذه الأداة أيًّا منها إليه: فهي غير معروفة.</translation>
    </message>
    <message>
        <source>The device cannot report these colours, and the ones chosen here are not yet written to it.</source>
        <extracomment>tool message</extracomment>
        <translation>لا يستطيع الجهاز الإبلاغ عن هذه الألوان، والألوان المختارة هنا لم تُكتب إليه بعد.</translation>
    </message>
    <message>
        <source>Taking a snapshot of the device…</source>
        <extracomment>tool message</extracomment>
        <translation>جارٍ أخذ نسخة احتياطية من إعدادات الجهاز…</translation>
    </message>
    <message>
        <source>So are the loop values and status colours this tool last wrote.</source>
        <extracomment>tool message</extracomment>
        <translation>وكذلك قيم التكرار وألوان الحالة التي كتبتها هذه الأداة آخر مرة.</translation>
    </message>
    <message>
        <source>So are the loop values this tool last wrote; the status colours were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>وكذلك قيم التكرار التي كتبتها هذه الأداة آخر مرة؛ أما ألوان الحالة فلم تكن معروفة ولم تُستعد.</translation>
    </message>
    <message>
        <source>So are the status colours this tool last wrote; the loop values were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>وكذلك ألوان الحالة التي كتبتها هذه الأداة آخر مرة؛ أما قيم التكرار فلم تكن معروفة ولم تُستعد.</translation>
    </message>
    <message>
        <source>The loop values and status colours were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>لم تكن قيم التكرار وألوان الحالة معروفة ولم تُستعد.</translation>
    </message>
    <message>
        <source>Undo failed!</source>
        <extracomment>tool message</extracomment>
        <translation>فشل التراجع!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>tool message</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <extracomment>tool message</extracomment>
        <translation>لا شيء للتراجع عنه.</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot; written to Key 0 and Key 1.</source>
        <extracomment>tool message</extracomment>
        <translation>تمت كتابة الإعداد المسبق «%1» في المفتاح 0 والمفتاح 1.</translation>
    </message>
    <message>
        <source>Switch the device off? It stops working until it is switched on again.</source>
        <extracomment>tool message</extracomment>
        <translation>إيقاف تشغيل الجهاز؟ سيتوقف عن العمل حتى يُعاد تشغيله.</translation>
    </message>
    <message>
        <source>Every button loses its work mode, loop values, macros and lighting; the device loses its status colours, auto-shutdown time, Bluetooth name and transmit power.</source>
        <extracomment>tool message</extracomment>
        <translation>يفقد كل زر وضع عمله وقيم التكرار ووحدات الماكرو والإضاءة؛ ويفقد الجهاز ألوان الحالة ومدة الإيقاف التلقائي واسم البلوتوث وقدرة الإرسال.</translation>
    </message>
    <message>
        <source>A snapshot of the present settings is kept first: &quot;Undo&quot; or &quot;Restore a snapshot…&quot; brings them back.</source>
        <extracomment>tool message</extracomment>
        <translation>تُحفظ أولًا لقطة من الإعدادات الحالية: «تراجع» أو «استعادة لقطة…» يعيدها.</translation>
    </message>
    <message>
        <source>%1: colour #%2 sent to the device. It is not stored yet: &quot;Write All&quot; stores it.</source>
        <extracomment>tool message</extracomment>
        <translation>%1: أُرسل اللون #%2 إلى الجهاز. لم يُخزَّن بعد: «كتابة الكل» يخزّنه.</translation>
    </message>
    <message>
        <source>Sending the colour failed!</source>
        <extracomment>tool message</extracomment>
        <translation>تعذّر إرسال اللون!</translation>
    </message>
    <message>
        <source>The connected device has %1 buttons; its settings are on &quot;%2&quot;. The &quot;%3&quot; screen is for older one-assignment devices and cannot show or change this one. Show it anyway?</source>
        <extracomment>tool message</extracomment>
        <translation>الجهاز المتصل يحتوي على %1 أزرار؛ وإعداداته في «%2». شاشة «%3» مخصصة للأجهزة القديمة ذات التعيين الواحد ولا يمكنها عرض هذا الجهاز أو تغييره. هل تريد عرضها رغم ذلك؟</translation>
    </message>
    <message>
        <source>before a preset</source>
        <extracomment>tool message</extracomment>
        <translation>قبل إعداد مسبق</translation>
    </message>
    <message>
        <source>before a factory reset</source>
        <extracomment>tool message</extracomment>
        <translation>قبل إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>before a profile was applied</source>
        <extracomment>tool message</extracomment>
        <translation>قبل تطبيق ملف تعريف</translation>
    </message>
    <message>
        <source>before a snapshot was restored</source>
        <extracomment>tool message</extracomment>
        <translation>قبل استعادة لقطة</translation>
    </message>
    <message>
        <source>No snapshot has been kept yet.</source>
        <extracomment>tool message</extracomment>
        <translation>لم تُحفظ أي لقطة بعد.</translation>
    </message>
    <message>
        <source>Choose the settings to put back on the device:</source>
        <extracomment>tool message</extracomment>
        <translation>اختر الإعدادات التي تُعاد إلى الجهاز:</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <extracomment>tool message</extracomment>
        <translation>اللقطات</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>tool message</extracomment>
        <translation>%1 خطوات</translation>
    </message>
    <message>
        <source>%1 other steps</source>
        <extracomment>tool message</extracomment>
        <translation>%1 خطوات أخرى</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <extracomment>tool message</extracomment>
        <translation>تأثير الإضاءة</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; to the device changes these settings:</source>
        <extracomment>tool message</extracomment>
        <translation>كتابة «%1» إلى الجهاز تغيّر هذه الإعدادات:</translation>
    </message>
    <message>
        <source>Changes</source>
        <extracomment>tool message</extracomment>
        <translation>التغييرات</translation>
    </message>
    <message>
        <source>A snapshot of the present settings is kept first, so this can be undone.</source>
        <extracomment>tool message</extracomment>
        <translation>تُحفظ أولًا لقطة من الإعدادات الحالية، لذا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; written to the device.</source>
        <extracomment>tool message</extracomment>
        <translation>تمت كتابة ملف التعريف «%1» إلى الجهاز.</translation>
    </message>
    <message>
        <source>Snapshot &quot;%1&quot; put back on the device.</source>
        <extracomment>tool message</extracomment>
        <translation>أُعيدت اللقطة «%1» إلى الجهاز.</translation>
    </message>
    <message>
        <source>The device did not give its settings; nothing was written.</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُرسل الجهاز إعداداته؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The device already holds these settings; nothing was written.</source>
        <extracomment>tool message</extracomment>
        <translation>الجهاز يحمل هذه الإعدادات بالفعل؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The profile was not applied. %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُطبَّق ملف التعريف. %1: %2</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>tool message</extracomment>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون عددًا صحيحًا، لا %1</translation>
    </message>
    <message>
        <source>must be %1..%2, not %3</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون بين %1..%2، لا %3</translation>
    </message>
    <message>
        <source>must be text, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون نصًا، لا %1</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون كائنًا، لا %1</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون قائمة، لا %1</translation>
    </message>
    <message>
        <source>must be a colour written #RRGGBB, not &quot;%1&quot;</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون لونًا مكتوبًا بالشكل #RRGGBB، لا «%1»</translation>
    </message>
    <message>
        <source>holds %1 steps; the device has %2 slots per macro</source>
        <extracomment>tool message</extracomment>
        <translation>يحتوي على %1 خطوات؛ وللجهاز %2 خانات لكل ماكرو</translation>
    </message>
    <message>
        <source>must hold 0..%1 bytes, not %2</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يحتوي على 0..%1 بايت، لا %2</translation>
    </message>
    <message>
        <source>must be a byte, -128..255</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون بايتًا، -128..255</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;: this is not a pttkeys profile</source>
        <extracomment>tool message</extracomment>
        <translation>يجب أن يكون «%1»: هذا ليس ملف تعريف pttkeys</translation>
    </message>
    <message>
        <source>%1 is newer than this pttkeys reads (%2); update pttkeys</source>
        <extracomment>tool message</extracomment>
        <translation>%1 أحدث مما يقرؤه pttkeys هذا (%2)؛ حدّث pttkeys</translation>
    </message>
    <message>
        <source>holds %1 buttons but device.buttonCount is %2</source>
        <extracomment>tool message</extracomment>
        <translation>يحتوي على %1 أزرار لكن device.buttonCount هو %2</translation>
    </message>
    <message>
        <source>the profile is for %1 buttons; this device has %2</source>
        <extracomment>tool message</extracomment>
        <translation>ملف التعريف مخصص لـ %1 أزرار؛ وهذا الجهاز فيه %2</translation>
    </message>
    <message>
        <source>the profile is for %1 macro slots; this device has %2</source>
        <extracomment>tool message</extracomment>
        <translation>ملف التعريف مخصص لـ %1 خانات ماكرو؛ وهذا الجهاز فيه %2</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>tool message</extracomment>
        <translation>قيمة فارغة</translation>
    </message>
    <message>
        <source>true/false</source>
        <extracomment>tool message</extracomment>
        <translation>صح/خطأ</translation>
    </message>
    <message>
        <source>a number</source>
        <extracomment>tool message</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>tool message</extracomment>
        <translation>نص</translation>
    </message>
    <message>
        <source>a list</source>
        <extracomment>tool message</extracomment>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>tool message</extracomment>
        <translation>كائن</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>tool message</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Profiles (*.json)</source>
        <extracomment>tool message</extracomment>
        <translation>ملفات التعريف (*.json)</translation>
    </message>
    <message>
        <source>Export profile…</source>
        <extracomment>tool message</extracomment>
        <translation>تصدير ملف التعريف…</translation>
    </message>
    <message>
        <source>Import profile…</source>
        <extracomment>tool message</extracomment>
        <translation>استيراد ملف التعريف…</translation>
    </message>
    <message>
        <source>Restore a snapshot…</source>
        <extracomment>tool message</extracomment>
        <translation>استعادة لقطة…</translation>
    </message>
    <message>
        <source>Reading the device…</source>
        <extracomment>tool message</extracomment>
        <translation>جارٍ قراءة الجهاز…</translation>
    </message>
    <message>
        <source>Writing the profile to the device…</source>
        <extracomment>tool message</extracomment>
        <translation>جارٍ كتابة ملف التعريف إلى الجهاز…</translation>
    </message>
    <message>
        <source>This file is not a valid profile.</source>
        <extracomment>tool message</extracomment>
        <translation>هذا الملف ليس ملف تعريف صالحًا.</translation>
    </message>
    <message>
        <source>The profile was not applied, wrong field: </source>
        <extracomment>tool message</extracomment>
        <translation>لم يُطبَّق ملف التعريف، الحقل الخاطئ: </translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <extracomment>tool message</extracomment>
        <translation>صُدِّر ملف التعريف.</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <extracomment>tool message</extracomment>
        <translation>فشل التصدير!</translation>
    </message>
    <message>
        <source>Profile applied.</source>
        <extracomment>tool message</extracomment>
        <translation>طُبِّق ملف التعريف.</translation>
    </message>
    <message>
        <source>Written, but the device reports other values for: </source>
        <extracomment>tool message</extracomment>
        <translation>كُتب، لكن الجهاز يُبلغ عن قيم أخرى لـ: </translation>
    </message>
    <message>
        <source>Writing the profile failed!</source>
        <extracomment>tool message</extracomment>
        <translation>فشلت كتابة ملف التعريف!</translation>
    </message>
    <message>
        <source>Name saved. The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>تم حفظ الاسم. يُعاد تشغيل الجهاز لاستخدامه.</translation>
    </message>
    <message>
        <source>Name saved as "%1", the part of it the device can store (ASCII letters, digits and signs, at most 29). The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>حُفظ الاسم بصيغة "%1"، وهو الجزء الذي يستطيع الجهاز تخزينه (حروف لاتينية وأرقام ورموز، 29 على الأكثر). يُعاد تشغيل الجهاز لاستخدامه.</translation>
    </message>
    <message>
        <source>BLE power saved. The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>تم حفظ قدرة إرسال BLE. يُعاد تشغيل الجهاز لاستخدامها.</translation>
    </message>
    <message>
        <source>After the restart the device reports BLE power %1, not %2.</source>
        <extracomment>tool message</extracomment>
        <translation>بعد إعادة التشغيل يُبلغ الجهاز عن قدرة إرسال BLE ‏%1، لا %2.</translation>
    </message>
    <message>
        <source>After the restart the device reports the name &quot;%1&quot;, not &quot;%2&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>بعد إعادة التشغيل يُبلغ الجهاز عن الاسم &quot;%1&quot;، لا &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Saved. The device restarts, but it did not answer afterwards, so what it kept is not known.</source>
        <extracomment>tool message</extracomment>
        <translation>تم الحفظ. يُعاد تشغيل الجهاز، لكنه لم يُجب بعد ذلك، فلا يُعرف ما احتفظ به.</translation>
    </message>
    <message>
        <source>No device is attached that pttkeys knows: it looks for USB vendor id %1 with product id %2 or %3, over USB or Bluetooth.</source>
        <extracomment>tool message</extracomment>
        <translation>لا يوجد جهاز متصل يعرفه pttkeys: يبحث عن معرّف المصنّع %1 في USB مع معرّف المنتج %2 أو %3، عبر USB أو البلوتوث.</translation>
    </message>
    <message>
        <source>Check the cable, or that the device is switched on and paired over Bluetooth.</source>
        <extracomment>tool message</extracomment>
        <translation>تحقق من الكابل، أو من أن الجهاز قيد التشغيل ومقترن عبر البلوتوث.</translation>
    </message>
    <message>
        <source>In a terminal, %1 should list the device and %2 should show its nodes.</source>
        <extracomment>tool message</extracomment>
        <translation>في الطرفية، يجب أن يُظهر الأمر %1 الجهاز وأن يُظهر الأمر %2 عُقده.</translation>
    </message>
    <message>
        <source>If the nodes are there but belong to root, install the pttkeys package, which brings the rule that grants access, or run this command once:</source>
        <extracomment>tool message</extracomment>
        <translation>إذا كانت العُقد موجودة لكنها مملوكة لـ root، فثبّت حزمة pttkeys التي تأتي بالقاعدة التي تمنح الوصول، أو شغّل هذا الأمر مرة واحدة:</translation>
    </message>
    <message>
        <source>Then unplug the device, plug it in again and press &quot;Rescan connected devices&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>ثم افصل الجهاز، وأعد توصيله، واضغط &quot;إعادة البحث عن الأجهزة المتصلة&quot;.</translation>
    </message>
    <message>
        <source>Connect the push-to-talk button with its USB cable, or switch it on and pair it over Bluetooth, then rescan. If it is attached but does not show up, your user may not be allowed to open it: &quot;Why can&apos;t I connect?&quot; says what to check. &quot;Try the demo&quot; starts pttkeys again on an emulated device.</source>
        <extracomment>tool message</extracomment>
        <translation>وصّل زر التحدث بكابل USB، أو شغّله واقرنه عبر البلوتوث، ثم أعد البحث. إذا كان متصلاً ولم يظهر، فقد لا يُسمح لمستخدمك بفتحه: &quot;لماذا لا أستطيع الاتصال؟&quot; يوضح ما يجب التحقق منه. &quot;جرّب العرض&quot; يشغّل pttkeys من جديد على جهاز محاكى.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <extracomment>tool message</extracomment>
        <translation>إعادة البحث</translation>
    </message>
    <message>
        <source>Try the demo</source>
        <extracomment>tool message</extracomment>
        <translation>جرّب العرض</translation>
    </message>
    <message>
        <source>The demo could not be started.</source>
        <extracomment>tool message</extracomment>
        <translation>تعذّر تشغيل العرض.</translation>
    </message>
    <message>
        <source>No device found</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُعثر على جهاز</translation>
    </message>
    <message>
        <source>Found a device with %1 buttons.</source>
        <extracomment>tool message</extracomment>
        <translation>تم العثور على جهاز بـ %1 أزرار.</translation>
    </message>
    <message>
        <source>Found an older one-assignment device.</source>
        <extracomment>tool message</extracomment>
        <translation>تم العثور على جهاز قديم بتعيين واحد.</translation>
    </message>
    <message>
        <source>No backup</source>
        <extracomment>tool message</extracomment>
        <translation>لا توجد نسخة احتياطية</translation>
    </message>
    <message>
        <source>No backup could be made: %1. Go on?</source>
        <extracomment>tool message</extracomment>
        <translation>تعذّر إنشاء نسخة احتياطية: %1. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>the device did not give its settings</source>
        <extracomment>tool message</extracomment>
        <translation>لم يُرسل الجهاز إعداداته</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>tool message</extracomment>
        <translation>لا يمكن الكتابة في المجلد %1</translation>
    </message>
    <message>
        <source>The device is in use by %1</source>
        <extracomment>tool message</extracomment>
        <translation>الجهاز قيد الاستخدام من قِبل %1</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <extracomment>tool message</extracomment>
        <translation>Ctrl الأيمن</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <extracomment>tool message</extracomment>
        <translation>Shift الأيسر</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>tool message</extracomment>
        <translation>Shift الأيمن</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>tool message</extracomment>
        <translation>Alt الأيسر</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>tool message</extracomment>
        <translation>Alt الأيمن</translation>
    </message>
    <message>
        <source>Right Win</source>
        <extracomment>tool message</extracomment>
        <translation>Win الأيمن</translation>
    </message>
    <message>
        <source>Device slot %1</source>
        <extracomment>tool message</extracomment>
        <translation>خانة الجهاز %1</translation>
    </message>
    <message>
        <source>A key stays held until a later step releases it.</source>
        <extracomment>tool message</extracomment>
        <translation>يبقى المفتاح مضغوطًا حتى تحرره خطوة لاحقة.</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <extracomment>tool message</extracomment>
        <translation>زر الفأرة الأيسر</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <extracomment>tool message</extracomment>
        <translation>زر الفأرة الأيمن</translation>
    </message>
    <message>
        <source>Mouse Middle</source>
        <extracomment>tool message</extracomment>
        <translation>زر الفأرة الأوسط</translation>
    </message>
    <message>
        <source>Mouse Four Button</source>
        <extracomment>tool message</extracomment>
        <translation>زر الفأرة الرابع</translation>
    </message>
    <message>
        <source>Mouse Five Button</source>
        <extracomment>tool message</extracomment>
        <translation>زر الفأرة الخامس</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>tool message</extracomment>
        <translation>أيسر</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>tool message</extracomment>
        <translation>أيمن</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>tool message</extracomment>
        <translation>أوسط</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>tool message</extracomment>
        <translation>الرابع</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>tool message</extracomment>
        <translation>الخامس</translation>
    </message>
    <message>
        <source>Not a number: set to %1</source>
        <extracomment>tool message</extracomment>
        <translation>ليس رقمًا: تم الضبط على %1</translation>
    </message>
    <message>
        <source>Largest is %1</source>
        <extracomment>tool message</extracomment>
        <translation>القيمة القصوى %1</translation>
    </message>
    <message>
        <source>Smallest is %1</source>
        <extracomment>tool message</extracomment>
        <translation>القيمة الدنيا %1</translation>
    </message>
    <message>
        <source>Auto-shutdown will be off. Save?</source>
        <extracomment>tool message</extracomment>
        <translation>سيتم إيقاف الإيقاف التلقائي. هل تريد الحفظ؟</translation>
    </message>
</context>
</TS>
