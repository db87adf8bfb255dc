<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>音量加</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>音量减</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>连发</translation>
    </message>
    <message>
        <source>Press and Release</source>
        <translation>按下松开</translation>
    </message>
    <message>
        <source>Mode 0: No Send</source>
        <translation>模式0: 不发送</translation>
    </message>
    <message>
        <source>Mode 1: Press/Release Macro</source>
        <translation>模式1: 按下/松开发送宏</translation>
    </message>
    <message>
        <source>Mode 2: Release Loop (Counted)</source>
        <translation>模式2: 松开后按指定次数循环发送</translation>
    </message>
    <message>
        <source>Mode 3: Toggle Press Loop</source>
        <translation>模式3: 按一下循环发送，再按一下停止</translation>
    </message>
    <message>
        <source>product (microphone)</source>
        <translation>手咪</translation>
    </message>
    <message>
        <source>product (desktop)</source>
        <translation>台咪</translation>
    </message>
    <message>
        <source>Key Settings</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>microphone</source>
        <translation>手咪</translation>
    </message>
    <message>
        <source>desktop</source>
        <translation>台咪</translation>
    </message>
    <message>
        <source>Key (Protocol)</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Rescan connected devices</source>
        <translation>重新扫描设备</translation>
    </message>
    <message>
        <source>Read settings from device</source>
        <translation>从设备读取</translation>
    </message>
    <message>
        <source>Save current settings to device</source>
        <translation>保存到设备</translation>
    </message>
    <message>
        <source>Clear Selection Keys</source>
        <translation>清除选中</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言切换</translation>
    </message>
    <message>
        <source>Save Config to Flash</source>
        <translation>保存到Flash</translation>
    </message>
    <message>
        <source>Restore Factory Defaults</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Maximum length of 120 characters</source>
        <translation>最多120个字符</translation>
    </message>
    <message>
        <source>Key Down：</source>
        <translation>按下：</translation>
    </message>
    <message>
        <source>Key Up:</source>
        <translation>松开：</translation>
    </message>
    <message>
        <source>Device status: Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Device status: Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Macro Settings</source>
        <translation>宏设置</translation>
    </message>
    <message>
        <source>Loop Interval (ms)</source>
        <translation>循环间隔(ms)</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Press Macro</source>
        <translation>按下宏</translation>
    </message>
    <message>
        <source>Release Macro</source>
        <translation>松开宏</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>添加条目</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>报告ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Data Len</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>延时(ms)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>暂无条目</translation>
    </message>
    <message>
        <source>Max macro length: </source>
        <translation>最大宏长度: </translation>
    </message>
    <message>
        <source>WheelVal</source>
        <translation>滚轮值</translation>
    </message>
    <message>
        <source>Screen X</source>
        <translation>屏幕X</translation>
    </message>
    <message>
        <source>Screen Y</source>
        <translation>屏幕Y</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>Mode 0: Macro editor disabled</source>
        <translation>模式0: 宏编辑器已禁用</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>L</source>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <translation>右</translation>
    </message>
    <message>
        <source>M</source>
        <translation>中</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>5</translation>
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
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Media Key</source>
        <translation>媒体键</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>修饰键</translation>
    </message>
    <message>
        <source>Key Codes</source>
        <translation>键码</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Key Mode Config</source>
        <translation>按键模式配置</translation>
    </message>
    <message>
        <source>Apply Loop</source>
        <translation>应用循环</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>灯效模式</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Saturation and brightness</source>
        <extracomment>tool message</extracomment>
        <translation>饱和度和亮度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <extracomment>tool message</extracomment>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <extracomment>tool message</extracomment>
        <translation>色相</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>tool message</extracomment>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>tool message</extracomment>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>tool message</extracomment>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>tool message</extracomment>
        <translation>预览</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>全部写入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>RGB Light Settings</source>
        <translation>RGB灯效设置</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Press On (Fixed)</source>
        <translation>按下亮(固定色)</translation>
    </message>
    <message>
        <source>Press On (Random)</source>
        <translation>按下亮(随机色)</translation>
    </message>
    <message>
        <source>Always On (Random Press)</source>
        <translation>常亮(随机变色)</translation>
    </message>
    <message>
        <source>Always On (Fixed)</source>
        <translation>常亮(固定色)</translation>
    </message>
    <message>
        <source>Gradient (Fixed)</source>
        <translation>渐变(固定色)</translation>
    </message>
    <message>
        <source>Gradient (Random Press)</source>
        <translation>渐变(随机变色)</translation>
    </message>
    <message>
        <source>Breathing (Fixed)</source>
        <translation>呼吸(固定色)</translation>
    </message>
    <message>
        <source>Breathing (Random Press)</source>
        <translation>呼吸(随机变色)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Color Change Speed (ms)</source>
        <translation>变色速度(ms)</translation>
    </message>
    <message>
        <source>System Status RGB</source>
        <translation>系统状态指示灯</translation>
    </message>
    <message>
        <source>Bluetooth Connected</source>
        <translation>蓝牙连接</translation>
    </message>
    <message>
        <source>USB Connected</source>
        <translation>USB连接</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充电中</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充满电</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>保存成功!</translation>
    </message>
    <message>
        <source>Save settings failed!</source>
        <translation>保存失败!</translation>
    </message>
    <message>
        <source>Factory reset successful!</source>
        <translation>恢复出厂成功!</translation>
    </message>
    <message>
        <source>Factory reset failed!</source>
        <translation>恢复出厂失败!</translation>
    </message>
    <message>
        <source>Confirm factory reset? This will restore all default settings.</source>
        <translation>确认恢复出厂? 所有设置将丢失。</translation>
    </message>
    <message>
        <source>Select Keys</source>
        <translation>选择按键</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Numpad</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Click ⌨ to pick keys</source>
        <translation>点击键盘选择按键</translation>
    </message>
    <message>
        <source>Select Media Key</source>
        <translation>选择媒体键</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>按键模式</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>宏编辑器</translation>
    </message>
    <message>
        <source>RGB Settings</source>
        <translation>RGB设置</translation>
    </message>
    <message>
        <source>System RGB</source>
        <translation>系统RGB</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Quick Settings</source>
        <translation>快捷设置</translation>
    </message>
    <message>
        <source>Quick Presets</source>
        <translation>快捷预设</translation>
    </message>
    <message>
        <source>Apply predefined macro presets — overwrites key settings for the selected button.</source>
        <translation>应用预定义的宏配置 — 会覆盖按键0和按键1的现有设置。</translation>
    </message>
    <message>
        <source>— Select a preset —</source>
        <translation>— 选择预设 —</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>BT Address</source>
        <translation>蓝牙地址</translation>
    </message>
    <message>
        <source>BLE Power</source>
        <translation>蓝牙功率</translation>
    </message>
    <message>
        <source>BLE Name</source>
        <translation>蓝牙名称</translation>
    </message>
    <message>
        <source>* Requires restart to take effect</source>
        <translation>* 需重启才能生效</translation>
    </message>
    <message>
        <source>Auto Shutdown</source>
        <translation>自动休眠</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Device Control</source>
        <translation>设备控制</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Please add at least one animation!</source>
        <translation>请至少添加一个动画!</translation>
    </message>
    <message>
        <source>Please add at least one animation effect!</source>
        <translation>请至少添加一个动画效果!</translation>
    </message>
    <message>
        <source>info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No compatible devices found</source>
        <translation>未找到兼容的设备</translation>
    </message>
    <message>
        <source>Key settings and long text cannot coexist!</source>
        <translation>按键设置和长文本不能同时存在!</translation>
    </message>
    <message>
        <source>Download settings successful!</source>
        <translation>下载成功!</translation>
    </message>
    <message>
        <source>Download settings failed!</source>
        <translation>下载失败!</translation>
    </message>
    <message>
        <source>Please select at least one button before downloading configuration data!</source>
        <translation>请至少选择一个按键!</translation>
    </message>
    <message>
        <source>Opening device failed!</source>
        <translation>打开设备失败!</translation>
    </message>
    <message>
        <source>No permission to open the device (%1)</source>
        <extracomment>tool message</extracomment>
        <translation>没有打开设备的权限 (%1)</translation>
    </message>
    <message>
        <source>The device was found at %1, but this user may not open it.</source>
        <extracomment>tool message</extracomment>
        <translation>已在 %1 找到设备，但当前用户无权打开它。</translation>
    </message>
    <message>
        <source>Install the pttkeys package, which brings the rule that grants access, or run this command once:</source>
        <extracomment>tool message</extracomment>
        <translation>请安装 pttkeys 软件包（其中带有授予访问权限的规则），或运行一次以下命令：</translation>
    </message>
    <message>
        <source>Then press &quot;Rescan connected devices&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>然后点击“重新扫描已连接设备”。</translation>
    </message>
    <message>
        <source>Why can&apos;t I connect?</source>
        <extracomment>tool message</extracomment>
        <translation>为什么无法连接？</translation>
    </message>
    <message>
        <source>Click for help: Why can&apos;t I connect?</source>
        <extracomment>tool message</extracomment>
        <translation>点击查看帮助：为什么无法连接？</translation>
    </message>
    <message>
        <source>Copy command</source>
        <extracomment>tool message</extracomment>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>tool message</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>tool message</extracomment>
        <translation>命令</translation>
    </message>
    <message>
        <source>Device log</source>
        <extracomment>tool message</extracomment>
        <translation>设备日志</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>tool message</extracomment>
        <translation>命令：</translation>
    </message>
    <message>
        <source>All commands</source>
        <extracomment>tool message</extracomment>
        <translation>全部命令</translation>
    </message>
    <message>
        <source>Diagnostic lines</source>
        <extracomment>tool message</extracomment>
        <translation>诊断信息</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>tool message</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save…</source>
        <extracomment>tool message</extracomment>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>tool message</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Direction</source>
        <extracomment>tool message</extracomment>
        <translation>方向</translation>
    </message>
    <message>
        <source>Bytes</source>
        <extracomment>tool message</extracomment>
        <translation>字节</translation>
    </message>
    <message>
        <source>Save the device log</source>
        <extracomment>tool message</extracomment>
        <translation>保存设备日志</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <extracomment>tool message</extracomment>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Device log saved to %1</source>
        <extracomment>tool message</extracomment>
        <translation>设备日志已保存到 %1</translation>
    </message>
    <message>
        <source>Saving the device log to %1 failed</source>
        <extracomment>tool message</extracomment>
        <translation>设备日志保存到 %1 失败</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>tool message</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Test the button…</source>
        <extracomment>tool message</extracomment>
        <translation>测试按键…</translation>
    </message>
    <message>
        <source>Test the button</source>
        <extracomment>tool message</extracomment>
        <translation>测试按键</translation>
    </message>
    <message>
        <source>%1 down</source>
        <extracomment>tool message</extracomment>
        <translation>%1 按下</translation>
    </message>
    <message>
        <source>%1 up</source>
        <extracomment>tool message</extracomment>
        <translation>%1 松开</translation>
    </message>
    <message>
        <source>Wheel %1</source>
        <extracomment>tool message</extracomment>
        <translation>滚轮 %1</translation>
    </message>
    <message>
        <source>Pointer to %1, %2</source>
        <extracomment>tool message</extracomment>
        <translation>指针移到 %1, %2</translation>
    </message>
    <message>
        <source>Pointer by %1, %2</source>
        <extracomment>tool message</extracomment>
        <translation>指针移动 %1, %2</translation>
    </message>
    <message>
        <source>Report %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>报告 %1：%2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <extracomment>tool message</extracomment>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>end of %1</source>
        <extracomment>tool message</extracomment>
        <translation>%1 结束</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1，第 %2 步</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <extracomment>tool message</extracomment>
        <translation>%1，第 %2 轮</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>tool message</extracomment>
        <translation>%2 时 %1</translation>
    </message>
    <message>
        <source>Differs from %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>与 %1 不同：%2</translation>
    </message>
    <message>
        <source>expected %1, nothing more arrived</source>
        <extracomment>tool message</extracomment>
        <translation>应为 %1，但没有再收到任何事件</translation>
    </message>
    <message>
        <source>expected %1, received %2</source>
        <extracomment>tool message</extracomment>
        <translation>应为 %1，收到 %2</translation>
    </message>
    <message>
        <source>%1 came at %2, expected at %3</source>
        <extracomment>tool message</extracomment>
        <translation>%1 在 %2 到达，应在 %3</translation>
    </message>
    <message>
        <source>received %1, which it does not send</source>
        <extracomment>tool message</extracomment>
        <translation>收到 %1，但该按键不发送它</translation>
    </message>
    <message>
        <source>The work mode of %1 is not known</source>
        <extracomment>tool message</extracomment>
        <translation>%1 的工作模式未知</translation>
    </message>
    <message>
        <source>%1 (press)</source>
        <extracomment>tool message</extracomment>
        <translation>%1（按下）</translation>
    </message>
    <message>
        <source>%1 (release)</source>
        <extracomment>tool message</extracomment>
        <translation>%1（松开）</translation>
    </message>
    <message>
        <source>%1 (press and release)</source>
        <extracomment>tool message</extracomment>
        <translation>%1（按下并松开）</translation>
    </message>
    <message>
        <source>%1 sends nothing</source>
        <extracomment>tool message</extracomment>
        <translation>%1 不发送任何内容</translation>
    </message>
    <message>
        <source>Nothing received yet</source>
        <extracomment>tool message</extracomment>
        <translation>尚未收到任何事件</translation>
    </message>
    <message>
        <source>Matches the first %1 rounds of %2</source>
        <extracomment>tool message</extracomment>
        <translation>与 %2 的前 %1 轮一致</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>tool message</extracomment>
        <translation>与 %1 一致</translation>
    </message>
    <message>
        <source>What the button sends</source>
        <extracomment>tool message</extracomment>
        <translation>按键发送的内容</translation>
    </message>
    <message>
        <source>How the chart is worked out</source>
        <extracomment>tool message</extracomment>
        <translation>此图是如何得出的</translation>
    </message>
    <message>
        <source>How the device plays its macros in time is not documented. The chart assumes: a step takes effect at its time and the next follows after its delay; a keyboard step holds exactly its keys until a later step changes them, and when a list ends everything is released; a loop round begins one loop interval after the last one ended; a release while the press macro plays waits for its end; in mode 3 the second press lets the round that plays finish.</source>
        <extracomment>tool message</extracomment>
        <translation>设备按时间播放宏的方式没有文档说明。此图假定：每一步在其时间生效，下一步在其延时之后执行；键盘步骤按住其按键，直到后面的步骤改变它们，列表结束时全部松开；每轮循环在上一轮结束后再过一个循环间隔开始；按下宏播放期间松开按键，会等到按下宏结束；模式 3 中第二次按下会让正在播放的一轮播放完毕。</translation>
    </message>
    <message>
        <source>Press again after</source>
        <extracomment>tool message</extracomment>
        <translation>再次按下于</translation>
    </message>
    <message>
        <source>Hold for</source>
        <extracomment>tool message</extracomment>
        <translation>按住时长</translation>
    </message>
    <message>
        <source>Timeline of %1</source>
        <extracomment>tool message</extracomment>
        <translation>%1 的时间线</translation>
    </message>
    <message>
        <source>The list beside it names every event.</source>
        <extracomment>tool message</extracomment>
        <translation>旁边的列表列出了每个事件。</translation>
    </message>
    <message>
        <source>Events of %1</source>
        <extracomment>tool message</extracomment>
        <translation>%1 的事件</translation>
    </message>
    <message>
        <source>The macros of %1 have not been read yet.</source>
        <extracomment>tool message</extracomment>
        <translation>尚未读取 %1 的宏。</translation>
    </message>
    <message>
        <source>Only the first %1 loop rounds are shown.</source>
        <extracomment>tool message</extracomment>
        <translation>只显示前 %1 轮循环。</translation>
    </message>
    <message>
        <source>%1 pressed</source>
        <extracomment>tool message</extracomment>
        <translation>%1 按下</translation>
    </message>
    <message>
        <source>%1 released</source>
        <extracomment>tool message</extracomment>
        <translation>%1 松开</translation>
    </message>
    <message>
        <source>This window shows what this computer receives, from the button or from any keyboard or mouse. While it is open, keys go to this list and nowhere else. Press Escape twice within a second to close it. Pointer moves and raw reports are listed but not compared; times may differ by up to %1 ms.</source>
        <extracomment>tool message</extracomment>
        <translation>此窗口显示这台电脑收到的内容，无论来自按键还是任何键盘或鼠标。窗口打开时，按键只进入此列表。一秒内按两次 Esc 可关闭窗口。指针移动和原始报告会列出但不参与比较；时间允许相差 %1 毫秒以内。</translation>
    </message>
    <message>
        <source>Press the button, or click, scroll and move the pointer here</source>
        <extracomment>tool message</extracomment>
        <translation>在此按下按键，或在此点击、滚动和移动指针</translation>
    </message>
    <message>
        <source>Received events</source>
        <extracomment>tool message</extracomment>
        <translation>收到的事件</translation>
    </message>
    <message>
        <source>Compare with</source>
        <extracomment>tool message</extracomment>
        <translation>比较对象</translation>
    </message>
    <message>
        <source>Simulated device:</source>
        <extracomment>tool message</extracomment>
        <translation>模拟设备：</translation>
    </message>
    <message>
        <source>Press %1</source>
        <extracomment>tool message</extracomment>
        <translation>按下 %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <extracomment>tool message</extracomment>
        <translation>松开 %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>tool message</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>%1 (simulated)</source>
        <extracomment>tool message</extracomment>
        <translation>%1（模拟）</translation>
    </message>
    <message>
        <source>Reading what %1 sends…</source>
        <extracomment>tool message</extracomment>
        <translation>正在读取 %1 发送的内容…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>tool message</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <extracomment>tool message</extracomment>
        <translation>Qt 版本 %1</translation>
    </message>
    <message>
        <source>hidapi %1</source>
        <extracomment>tool message</extracomment>
        <translation>hidapi 版本 %1</translation>
    </message>
    <message>
        <source>No device connected</source>
        <extracomment>tool message</extracomment>
        <translation>未连接设备</translation>
    </message>
    <message>
        <source>Only one program can talk to the device at a time. It opens here by itself as soon as the other program lets go of it.</source>
        <extracomment>tool message</extracomment>
        <translation>同一时间只能有一个程序与设备通信。另一个程序释放设备后，这里会自动打开它。</translation>
    </message>
    <message>
        <source>Connected device: %1</source>
        <extracomment>tool message</extracomment>
        <translation>已连接设备：%1</translation>
    </message>
    <message>
        <source>USB id %1:%2, usage page 0x%3</source>
        <extracomment>tool message</extracomment>
        <translation>USB 标识 %1:%2，用途页 0x%3</translation>
    </message>
    <message>
        <source>Node: %1</source>
        <extracomment>tool message</extracomment>
        <translation>设备节点：%1</translation>
    </message>
    <message>
        <source>Product type %1, %2 buttons, %3 macro slots</source>
        <extracomment>tool message</extracomment>
        <translation>产品类型 %1，%2 个按键，%3 个宏位置</translation>
    </message>
    <message>
        <source>Product type %1</source>
        <extracomment>tool message</extracomment>
        <translation>产品类型 %1</translation>
    </message>
    <message>
        <source>No matching device is attached.</source>
        <extracomment>tool message</extracomment>
        <translation>未连接匹配的设备。</translation>
    </message>
    <message>
        <source>The device at %1 opens normally.</source>
        <extracomment>tool message</extracomment>
        <translation>%1 处的设备可以正常打开。</translation>
    </message>
    <message>
        <source>The device at %1 cannot be opened: %2</source>
        <extracomment>tool message</extracomment>
        <translation>无法打开 %1 处的设备：%2</translation>
    </message>
    <message>
        <source>RGB settings read successfully!</source>
        <translation>RGB设置读取成功!</translation>
    </message>
    <message>
        <source>RGB settings read failed!</source>
        <translation>RGB设置读取失败!</translation>
    </message>
    <message>
        <source>RGB settings written successfully!</source>
        <translation>RGB设置写入成功!</translation>
    </message>
    <message>
        <source>RGB settings write failed!</source>
        <translation>RGB设置写入失败!</translation>
    </message>
    <message>
        <source>Macro settings read successfully!</source>
        <translation>宏读取成功!</translation>
    </message>
    <message>
        <source>Macro settings read failed!</source>
        <translation>宏读取失败!</translation>
    </message>
    <message>
        <source>Macro settings written successfully!</source>
        <translation>宏写入成功!</translation>
    </message>
    <message>
        <source>Macro settings write failed!</source>
        <translation>宏写入失败!</translation>
    </message>
    <message>
        <source>key_mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>key_vol_up</source>
        <translation>音量加</translation>
    </message>
    <message>
        <source>key_vol_down</source>
        <translation>音量减</translation>
    </message>
    <message>
        <source>key_next</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>key_prev</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>key_play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>key_stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>key_mypc</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>key_calc</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>key_player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>key_email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>key_browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>key_search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>key_back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>key_fwd</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>key_refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>key_fav</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Request cancelled!</source>
        <translation>请求已取消!</translation>
    </message>
    <message>
        <source>Connection timeout!</source>
        <translation>连接超时!</translation>
    </message>
    <message>
        <source>Receive timeout!</source>
        <translation>接收超时!</translation>
    </message>
    <message>
        <source>Send timeout!</source>
        <translation>发送超时!</translation>
    </message>
    <message>
        <source>Connection problem!</source>
        <translation>连接出现问题!</translation>
    </message>
    <message>
        <source>Something went wrong!</source>
        <translation>出错了!</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>错误的请求</translation>
    </message>
    <message>
        <source>Api Url Incorrect</source>
        <translation>接口地址错误</translation>
    </message>
    <message>
        <source>Internal Server Error</source>
        <translation>服务器内部错误</translation>
    </message>
    <message>
        <source>change_theme</source>
        <translation>切换主题</translation>
    </message>
    <message>
        <source>change_language</source>
        <translation>切换语言</translation>
    </message>
    <message>
        <source>Oops!</source>
        <translation>哎呀!</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>好的</translation>
    </message>
    <message>
        <source>refresh!</source>
        <translation>刷新!</translation>
    </message>
    <message>
        <source>Empty or No data!</source>
        <translation>暂无数据!</translation>
    </message>
    <message>
        <source>Texts can only hold Latin characters (up to U+00FF); use Hex for other bytes.</source>
        <extracomment>tool message</extracomment>
        <translation>文本只能包含拉丁字符（最高 U+00FF）；其他字节请使用十六进制。</translation>
    </message>
    <message>
        <source>PTT Key Configuration</source>
        <extracomment>tool message</extracomment>
        <translation>键码更改上位机配置</translation>
    </message>
    <message>
        <source>Interval per round</source>
        <extracomment>tool message</extracomment>
        <translation>每轮延时</translation>
    </message>
    <message>
        <source>Loop count</source>
        <extracomment>tool message</extracomment>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>ms</source>
        <extracomment>tool message</extracomment>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>tool message</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>tool message</extracomment>
        <translation>次</translation>
    </message>
    <message>
        <source>The screen size is unknown, so no screen position can be captured.</source>
        <extracomment>tool message</extracomment>
        <translation>屏幕尺寸未知，无法捕获屏幕位置。</translation>
    </message>
    <message>
        <source>The X display cannot be opened, so no screen position can be captured.</source>
        <extracomment>tool message</extracomment>
        <translation>无法打开 X 显示，无法捕获屏幕位置。</translation>
    </message>
    <message>
        <source>Capturing a screen position needs an X11 or Windows session; this session does not let a program read the pointer outside its own windows.</source>
        <extracomment>tool message</extracomment>
        <translation>捕获屏幕位置需要 X11 或 Windows 会话；当前会话不允许在本工具窗口之外读取指针位置。</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>tool message</extracomment>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>Capturing a screen position is not available in this window.</source>
        <extracomment>tool message</extracomment>
        <translation>此窗口无法捕获屏幕位置。</translation>
    </message>
    <message>
        <source>Press step %1</source>
        <extracomment>tool message</extracomment>
        <translation>按下宏第%1步</translation>
    </message>
    <message>
        <source>Release step %1</source>
        <extracomment>tool message</extracomment>
        <translation>松开宏第%1步</translation>
    </message>
    <message>
        <source>%1 slot</source>
        <extracomment>tool message</extracomment>
        <translation>%1 槽位</translation>
    </message>
    <message>
        <source>%1 kind</source>
        <extracomment>tool message</extracomment>
        <translation>%1 类型</translation>
    </message>
    <message>
        <source>%1 delay</source>
        <extracomment>tool message</extracomment>
        <translation>%1 延时</translation>
    </message>
    <message>
        <source>%1 delete</source>
        <extracomment>tool message</extracomment>
        <translation>%1 删除</translation>
    </message>
    <message>
        <source>Choose the colour for %1</source>
        <extracomment>tool message</extracomment>
        <translation>选择%1的颜色</translation>
    </message>
    <message>
        <source>Write the colour for %1 to the device</source>
        <extracomment>tool message</extracomment>
        <translation>将%1的颜色写入设备</translation>
    </message>
    <message>
        <source>滚轮上下 — 刷抖音</source>
        <extracomment>tool message</extracomment>
        <translation>滚轮上下 — 刷抖音</translation>
    </message>
    <message>
        <source>模拟鼠标滚轮，适用于安卓抖音等短视频上下滑动</source>
        <extracomment>tool message</extracomment>
        <translation>模拟鼠标滚轮，适用于安卓抖音等短视频上下滑动</translation>
    </message>
    <message>
        <source>侧键上下 — 苹果抖音</source>
        <extracomment>tool message</extracomment>
        <translation>侧键上下 — 苹果抖音</translation>
    </message>
    <message>
        <source>模拟鼠标侧键，需在iOS辅助触控中设置自定义按钮</source>
        <extracomment>tool message</extracomment>
        <translation>模拟鼠标侧键，需在iOS辅助触控中设置自定义按钮</translation>
    </message>
    <message>
        <source>需设置: 辅助触控→设备→自定义按钮→键盘按键设为滚动</source>
        <extracomment>tool message</extracomment>
        <translation>需设置: 辅助触控→设备→自定义按钮→键盘按键设为滚动</translation>
    </message>
    <message>
        <source>音量加减 — 拍照/翻页</source>
        <extracomment>tool message</extracomment>
        <translation>音量加减 — 拍照/翻页</translation>
    </message>
    <message>
        <source>模拟音量±键，可用于拍照或部分安卓软件翻页</source>
        <extracomment>tool message</extracomment>
        <translation>模拟音量±键，可用于拍照或部分安卓软件翻页</translation>
    </message>
    <message>
        <source>左右方向 — 微信阅读</source>
        <extracomment>tool message</extracomment>
        <translation>左右方向 — 微信阅读</translation>
    </message>
    <message>
        <source>发送← →方向键，适用于微信阅读、电子书翻页</source>
        <extracomment>tool message</extracomment>
        <translation>发送← →方向键，适用于微信阅读、电子书翻页</translation>
    </message>
    <message>
        <source>上下方向键</source>
        <extracomment>tool message</extracomment>
        <translation>上下方向键</translation>
    </message>
    <message>
        <source>发送↑ ↓方向键，适用于列表滚动、菜单导航</source>
        <extracomment>tool message</extracomment>
        <translation>发送↑ ↓方向键，适用于列表滚动、菜单导航</translation>
    </message>
    <message>
        <source>上一曲/下一曲 — 媒体控制</source>
        <extracomment>tool message</extracomment>
        <translation>上一曲/下一曲 — 媒体控制</translation>
    </message>
    <message>
        <source>模拟媒体播放器上一首/下一首按键</source>
        <extracomment>tool message</extracomment>
        <translation>模拟媒体播放器上一首/下一首按键</translation>
    </message>
    <message>
        <source>复制/粘贴 — Ctrl+C/V</source>
        <extracomment>tool message</extracomment>
        <translation>复制/粘贴 — Ctrl+C/V</translation>
    </message>
    <message>
        <source>模拟键盘复制Ctrl+C与粘贴Ctrl+V</source>
        <extracomment>tool message</extracomment>
        <translation>模拟键盘复制Ctrl+C与粘贴Ctrl+V</translation>
    </message>
    <message>
        <source>安卓连点器 — 鼠标连点</source>
        <extracomment>tool message</extracomment>
        <translation>安卓连点器 — 鼠标连点</translation>
    </message>
    <message>
        <source>模式3循环发送，适用于游戏连击</source>
        <extracomment>tool message</extracomment>
        <translation>模式3循环发送，适用于游戏连击</translation>
    </message>
    <message>
        <source>注: 需同时声明绝对鼠标和相对鼠标</source>
        <extracomment>tool message</extracomment>
        <translation>注: 需同时声明绝对鼠标和相对鼠标</translation>
    </message>
    <message>
        <source>苹果连点器 — 鼠标连点</source>
        <extracomment>tool message</extracomment>
        <translation>苹果连点器 — 鼠标连点</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <extracomment>tool message</extracomment>
        <translation>应用%1</translation>
    </message>
    <message>
        <source>Applying…</source>
        <extracomment>tool message</extracomment>
        <translation>正在应用…</translation>
    </message>
    <message>
        <source>Applying %1</source>
        <extracomment>tool message</extracomment>
        <translation>正在应用%1</translation>
    </message>
    <message>
        <source>Restart command sent!</source>
        <extracomment>tool message</extracomment>
        <translation>重启指令已发送!</translation>
    </message>
    <message>
        <source>Restart failed!</source>
        <extracomment>tool message</extracomment>
        <translation>重启失败!</translation>
    </message>
    <message>
        <source>Shutdown command sent!</source>
        <extracomment>tool message</extracomment>
        <translation>关机指令已发送!</translation>
    </message>
    <message>
        <source>Shutdown failed!</source>
        <extracomment>tool message</extracomment>
        <translation>关机失败!</translation>
    </message>
    <message>
        <source>Settings read successfully!</source>
        <extracomment>tool message</extracomment>
        <translation>读取成功!</translation>
    </message>
    <message>
        <source>Read settings failed!</source>
        <extracomment>tool message</extracomment>
        <translation>读取失败!</translation>
    </message>
    <message>
        <source>Device status: Not responding</source>
        <extracomment>tool message</extracomment>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Sent, but the device did not answer!</source>
        <extracomment>tool message</extracomment>
        <translation>已发送，但设备未响应!</translation>
    </message>
    <message>
        <source>Device type</source>
        <extracomment>tool message</extracomment>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Interface language</source>
        <extracomment>tool message</extracomment>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Save current settings to device (BLE Power)</source>
        <extracomment>tool message</extracomment>
        <translation>保存到设备（蓝牙功率）</translation>
    </message>
    <message>
        <source>Save current settings to device (BLE Name)</source>
        <extracomment>tool message</extracomment>
        <translation>保存到设备（蓝牙名称）</translation>
    </message>
    <message>
        <source>Save current settings to device (Auto Shutdown)</source>
        <extracomment>tool message</extracomment>
        <translation>保存到设备（自动休眠）</translation>
    </message>
    <message>
        <source>Device status: Connected (demo)</source>
        <extracomment>tool message</extracomment>
        <translation>已连接（演示）</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>tool message</extracomment>
        <translation>撤销</translation>
    </message>
    <message>
        <source>The previous settings are back.</source>
        <extracomment>tool message</extracomment>
        <translation>已恢复之前的设置。</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <extracomment>tool message</extracomment>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>Applied, not stored</source>
        <extracomment>tool message</extracomment>
        <translation>已应用，未保存</translation>
    </message>
    <message>
        <source>Save all changes</source>
        <extracomment>tool message</extracomment>
        <translation>保存全部更改</translation>
    </message>
    <message>
        <source>All changes saved: %1.</source>
        <extracomment>tool message</extracomment>
        <translation>已保存全部更改：%1。</translation>
    </message>
    <message>
        <source>Not saved: %1. The rest was saved.</source>
        <extracomment>tool message</extracomment>
        <translation>未保存：%1。其余已保存。</translation>
    </message>
    <message>
        <source>Save settings failed! Not saved: %1.</source>
        <extracomment>tool message</extracomment>
        <translation>保存设置失败！未保存：%1。</translation>
    </message>
    <message>
        <source>Nothing saved: no device is connected.</source>
        <extracomment>tool message</extracomment>
        <translation>未保存任何内容：没有连接设备。</translation>
    </message>
    <message>
        <source>Nothing saved: the macros of %1 are still being read.</source>
        <extracomment>tool message</extracomment>
        <translation>未保存任何内容：仍在读取%1的宏。</translation>
    </message>
    <message>
        <source>Nothing saved: this panel cannot be saved now.</source>
        <extracomment>tool message</extracomment>
        <translation>未保存任何内容：此面板现在无法保存。</translation>
    </message>
    <message>
        <source>work mode</source>
        <extracomment>tool message</extracomment>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>lighting mode</source>
        <extracomment>tool message</extracomment>
        <translation>灯效模式</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>tool message</extracomment>
        <translation>颜色</translation>
    </message>
    <message>
        <source>brightness</source>
        <extracomment>tool message</extracomment>
        <translation>亮度</translation>
    </message>
    <message>
        <source>lighting speed</source>
        <extracomment>tool message</extracomment>
        <translation>灯效速度</translation>
    </message>
    <message>
        <source>Bluetooth name</source>
        <extracomment>tool message</extracomment>
        <translation>蓝牙名称</translation>
    </message>
    <message>
        <source>Bluetooth power</source>
        <extracomment>tool message</extracomment>
        <translation>蓝牙功率</translation>
    </message>
    <message>
        <source>auto-shutdown</source>
        <extracomment>tool message</extracomment>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>macros</source>
        <extracomment>tool message</extracomment>
        <translation>宏</translation>
    </message>
    <message>
        <source>press macro, step %1</source>
        <extracomment>tool message</extracomment>
        <translation>按下宏第%1步</translation>
    </message>
    <message>
        <source>release macro, step %1</source>
        <extracomment>tool message</extracomment>
        <translation>松开宏第%1步</translation>
    </message>
    <message>
        <source>%1: the device did not answer the read-back</source>
        <extracomment>tool message</extracomment>
        <translation>%1：设备未响应回读</translation>
    </message>
    <message>
        <source>%1: the device reports another step than was written</source>
        <extracomment>tool message</extracomment>
        <translation>%1：设备报告的步骤与写入的不同</translation>
    </message>
    <message>
        <source>%1: written %2, the device reports %3</source>
        <extracomment>tool message</extracomment>
        <translation>%1：写入 %2，设备报告 %3</translation>
    </message>
    <message>
        <source>Cut: the device holds more of this name, from a character this tool cannot show. Copies and undo leave the name as it is unless you change it.</source>
        <extracomment>tool message</extracomment>
        <translation>已截断：设备中的名称还有更多内容，从本工具无法显示的字符开始。除非您修改名称，复制和撤销都不会改动它。</translation>
    </message>
    <message>
        <source>Discard unsaved changes?</source>
        <extracomment>tool message</extracomment>
        <translation>放弃未保存的更改？</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>tool message</extracomment>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Save all</source>
        <extracomment>tool message</extracomment>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>These unsaved changes will be lost: %1</source>
        <extracomment>tool message</extracomment>
        <translation>以下未保存的更改将丢失：%1</translation>
    </message>
    <message>
        <source>device settings</source>
        <extracomment>tool message</extracomment>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>last written by this tool</source>
        <extracomment>tool message</extracomment>
        <translation>本工具上次写入的值</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>tool message</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>not yet sent to the device</source>
        <extracomment>tool message</extracomment>
        <translation>尚未发送到设备</translation>
    </message>
    <message>
        <source>The device cannot report these colours: shown are the ones this tool last wrote to it.</source>
        <extracomment>tool message</extracomment>
        <translation>设备无法读出这些颜色：显示的是本工具上次写入的颜色。</translation>
    </message>
    <message>
        <source>The device cannot report these colours, and this tool has not written any to it: they are not known.</source>
        <extracomment>tool message</extracomment>
        <translation>设备无法读出这些颜色，本工具也尚未写入过：颜色未知。</translation>
    </message>
    <message>
        <source>The device cannot report these colours, and the ones chosen here are not yet written to it.</source>
        <extracomment>tool message</extracomment>
        <translation>设备无法读出这些颜色，此处选择的颜色尚未写入设备。</translation>
    </message>
    <message>
        <source>Taking a snapshot of the device…</source>
        <extracomment>tool message</extracomment>
        <translation>正在备份设备的设置…</translation>
    </message>
    <message>
        <source>So are the loop values and status colours this tool last wrote.</source>
        <extracomment>tool message</extracomment>
        <translation>本工具上次写入的循环参数和状态灯颜色也已恢复。</translation>
    </message>
    <message>
        <source>So are the loop values this tool last wrote; the status colours were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>本工具上次写入的循环参数也已恢复；状态灯颜色未知，未恢复。</translation>
    </message>
    <message>
        <source>So are the status colours this tool last wrote; the loop values were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>本工具上次写入的状态灯颜色也已恢复；循环参数未知，未恢复。</translation>
    </message>
    <message>
        <source>The loop values and status colours were not known and were not restored.</source>
        <extracomment>tool message</extracomment>
        <translation>循环参数和状态灯颜色未知，未恢复。</translation>
    </message>
    <message>
        <source>Undo failed!</source>
        <extracomment>tool message</extracomment>
        <translation>撤销失败！</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>tool message</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <extracomment>tool message</extracomment>
        <translation>没有可撤销的操作。</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot; written to Key 0 and Key 1.</source>
        <extracomment>tool message</extracomment>
        <translation>预设“%1”已写入按键 0 和按键 1。</translation>
    </message>
    <message>
        <source>Switch the device off? It stops working until it is switched on again.</source>
        <extracomment>tool message</extracomment>
        <translation>关闭设备？设备将停止工作，直到再次开机。</translation>
    </message>
    <message>
        <source>Every button loses its work mode, loop values, macros and lighting; the device loses its status colours, auto-shutdown time, Bluetooth name and transmit power.</source>
        <extracomment>tool message</extracomment>
        <translation>每个按键将失去其工作模式、循环参数、宏和灯效；设备将失去状态灯颜色、自动关机时间、蓝牙名称和发射功率。</translation>
    </message>
    <message>
        <source>A snapshot of the present settings is kept first: &quot;Undo&quot; or &quot;Restore a snapshot…&quot; brings them back.</source>
        <extracomment>tool message</extracomment>
        <translation>会先保存当前设置的快照：“撤销”或“恢复快照…”可以找回它们。</translation>
    </message>
    <message>
        <source>%1: colour #%2 sent to the device. It is not stored yet: &quot;Write All&quot; stores it.</source>
        <extracomment>tool message</extracomment>
        <translation>%1：颜色 #%2 已发送到设备。尚未保存：“全部写入”会保存它。</translation>
    </message>
    <message>
        <source>Sending the colour failed!</source>
        <extracomment>tool message</extracomment>
        <translation>颜色发送失败！</translation>
    </message>
    <message>
        <source>The connected device has %1 buttons; its settings are on &quot;%2&quot;. The &quot;%3&quot; screen is for older one-assignment devices and cannot show or change this one. Show it anyway?</source>
        <extracomment>tool message</extracomment>
        <translation>已连接的设备有 %1 个按键，其设置位于“%2”。“%3”界面用于旧式单一分配设备，无法显示或修改此设备。仍要显示吗？</translation>
    </message>
    <message>
        <source>before a preset</source>
        <extracomment>tool message</extracomment>
        <translation>应用预设之前</translation>
    </message>
    <message>
        <source>before a factory reset</source>
        <extracomment>tool message</extracomment>
        <translation>恢复出厂设置之前</translation>
    </message>
    <message>
        <source>before a profile was applied</source>
        <extracomment>tool message</extracomment>
        <translation>应用配置文件之前</translation>
    </message>
    <message>
        <source>before a snapshot was restored</source>
        <extracomment>tool message</extracomment>
        <translation>恢复快照之前</translation>
    </message>
    <message>
        <source>No snapshot has been kept yet.</source>
        <extracomment>tool message</extracomment>
        <translation>尚未保存任何快照。</translation>
    </message>
    <message>
        <source>Choose the settings to put back on the device:</source>
        <extracomment>tool message</extracomment>
        <translation>选择要恢复到设备上的设置：</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <extracomment>tool message</extracomment>
        <translation>快照</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <extracomment>tool message</extracomment>
        <translation>%1 步</translation>
    </message>
    <message>
        <source>%1 other steps</source>
        <extracomment>tool message</extracomment>
        <translation>%1 个不同的步</translation>
    </message>
    <message>
        <source>Lighting effect</source>
        <extracomment>tool message</extracomment>
        <translation>灯效</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; to the device changes these settings:</source>
        <extracomment>tool message</extracomment>
        <translation>将“%1”写入设备会更改以下设置：</translation>
    </message>
    <message>
        <source>Changes</source>
        <extracomment>tool message</extracomment>
        <translation>更改</translation>
    </message>
    <message>
        <source>A snapshot of the present settings is kept first, so this can be undone.</source>
        <extracomment>tool message</extracomment>
        <translation>会先保存当前设置的快照，因此可以撤销。</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; written to the device.</source>
        <extracomment>tool message</extracomment>
        <translation>配置文件“%1”已写入设备。</translation>
    </message>
    <message>
        <source>Snapshot &quot;%1&quot; put back on the device.</source>
        <extracomment>tool message</extracomment>
        <translation>快照“%1”已恢复到设备。</translation>
    </message>
    <message>
        <source>The device did not give its settings; nothing was written.</source>
        <extracomment>tool message</extracomment>
        <translation>设备未返回其设置；未写入任何内容。</translation>
    </message>
    <message>
        <source>The device already holds these settings; nothing was written.</source>
        <extracomment>tool message</extracomment>
        <translation>设备已是这些设置；未写入任何内容。</translation>
    </message>
    <message>
        <source>The profile was not applied. %1: %2</source>
        <extracomment>tool message</extracomment>
        <translation>配置文件未应用。%1：%2</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>tool message</extracomment>
        <translation>缺失</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>必须是整数，而不是 %1</translation>
    </message>
    <message>
        <source>must be %1..%2, not %3</source>
        <extracomment>tool message</extracomment>
        <translation>必须在 %1..%2 之间，而不是 %3</translation>
    </message>
    <message>
        <source>must be text, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>必须是文本，而不是 %1</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>必须是对象，而不是 %1</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <extracomment>tool message</extracomment>
        <translation>必须是列表，而不是 %1</translation>
    </message>
    <message>
        <source>must be a colour written #RRGGBB, not &quot;%1&quot;</source>
        <extracomment>tool message</extracomment>
        <translation>必须是 #RRGGBB 形式的颜色，而不是“%1”</translation>
    </message>
    <message>
        <source>holds %1 steps; the device has %2 slots per macro</source>
        <extracomment>tool message</extracomment>
        <translation>包含 %1 步；设备每个宏只有 %2 个槽位</translation>
    </message>
    <message>
        <source>must hold 0..%1 bytes, not %2</source>
        <extracomment>tool message</extracomment>
        <translation>必须包含 0..%1 个字节，而不是 %2</translation>
    </message>
    <message>
        <source>must be a byte, -128..255</source>
        <extracomment>tool message</extracomment>
        <translation>必须是一个字节，-128..255</translation>
    </message>
    <message>
        <source>must be &quot;%1&quot;: this is not a pttkeys profile</source>
        <extracomment>tool message</extracomment>
        <translation>必须是“%1”：这不是 pttkeys 配置文件</translation>
    </message>
    <message>
        <source>%1 is newer than this pttkeys reads (%2); update pttkeys</source>
        <extracomment>tool message</extracomment>
        <translation>%1 比此版本 pttkeys 能读取的版本（%2）更新；请更新 pttkeys</translation>
    </message>
    <message>
        <source>holds %1 buttons but device.buttonCount is %2</source>
        <extracomment>tool message</extracomment>
        <translation>包含 %1 个按键，但 device.buttonCount 为 %2</translation>
    </message>
    <message>
        <source>the profile is for %1 buttons; this device has %2</source>
        <extracomment>tool message</extracomment>
        <translation>该配置文件适用于 %1 个按键；此设备有 %2 个</translation>
    </message>
    <message>
        <source>the profile is for %1 macro slots; this device has %2</source>
        <extracomment>tool message</extracomment>
        <translation>该配置文件适用于 %1 个宏槽位；此设备有 %2 个</translation>
    </message>
    <message>
        <source>null</source>
        <extracomment>tool message</extracomment>
        <translation>空值</translation>
    </message>
    <message>
        <source>true/false</source>
        <extracomment>tool message</extracomment>
        <translation>真/假</translation>
    </message>
    <message>
        <source>a number</source>
        <extracomment>tool message</extracomment>
        <translation>数字</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>tool message</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <source>a list</source>
        <extracomment>tool message</extracomment>
        <translation>列表</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>tool message</extracomment>
        <translation>对象</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>tool message</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Profiles (*.json)</source>
        <extracomment>tool message</extracomment>
        <translation>配置文件 (*.json)</translation>
    </message>
    <message>
        <source>Export profile…</source>
        <extracomment>tool message</extracomment>
        <translation>导出配置…</translation>
    </message>
    <message>
        <source>Import profile…</source>
        <extracomment>tool message</extracomment>
        <translation>导入配置…</translation>
    </message>
    <message>
        <source>Restore a snapshot…</source>
        <extracomment>tool message</extracomment>
        <translation>恢复快照…</translation>
    </message>
    <message>
        <source>Reading the device…</source>
        <extracomment>tool message</extracomment>
        <translation>正在读取设备…</translation>
    </message>
    <message>
        <source>Writing the profile to the device…</source>
        <extracomment>tool message</extracomment>
        <translation>正在将配置写入设备…</translation>
    </message>
    <message>
        <source>This file is not a valid profile.</source>
        <extracomment>tool message</extracomment>
        <translation>此文件不是有效的配置文件。</translation>
    </message>
    <message>
        <source>The profile was not applied, wrong field: </source>
        <extracomment>tool message</extracomment>
        <translation>配置未应用，错误字段：</translation>
    </message>
    <message>
        <source>Profile exported.</source>
        <extracomment>tool message</extracomment>
        <translation>配置已导出。</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <extracomment>tool message</extracomment>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>Profile applied.</source>
        <extracomment>tool message</extracomment>
        <translation>配置已应用。</translation>
    </message>
    <message>
        <source>Written, but the device reports other values for: </source>
        <extracomment>tool message</extracomment>
        <translation>已写入，但设备报告的值不同：</translation>
    </message>
    <message>
        <source>Writing the profile failed!</source>
        <extracomment>tool message</extracomment>
        <translation>写入配置失败！</translation>
    </message>
    <message>
        <source>Name saved. The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>名称已保存。设备将重启以使用新名称。</translation>
    </message>
    <message>
        <source>Name saved as "%1", the part of it the device can store (ASCII letters, digits and signs, at most 29). The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>名称已保存为“%1”，即设备能存储的部分（英文字母、数字和符号，最多 29 个）。设备将重启以使用它。</translation>
    </message>
    <message>
        <source>BLE power saved. The device restarts to use it.</source>
        <extracomment>tool message</extracomment>
        <translation>蓝牙功率已保存。设备将重启以使用新功率。</translation>
    </message>
    <message>
        <source>After the restart the device reports BLE power %1, not %2.</source>
        <extracomment>tool message</extracomment>
        <translation>重启后设备报告的蓝牙功率为 %1，而不是 %2。</translation>
    </message>
    <message>
        <source>After the restart the device reports the name &quot;%1&quot;, not &quot;%2&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>重启后设备报告的名称为“%1”，而不是“%2”。</translation>
    </message>
    <message>
        <source>Saved. The device restarts, but it did not answer afterwards, so what it kept is not known.</source>
        <extracomment>tool message</extracomment>
        <translation>已保存。设备正在重启，但之后没有应答，无法确认它保存了什么。</translation>
    </message>
    <message>
        <source>No device is attached that pttkeys knows: it looks for USB vendor id %1 with product id %2 or %3, over USB or Bluetooth.</source>
        <extracomment>tool message</extracomment>
        <translation>没有连接 pttkeys 认识的设备：它查找 USB 厂商 ID %1、产品 ID %2 或 %3 的设备（USB 或蓝牙）。</translation>
    </message>
    <message>
        <source>Check the cable, or that the device is switched on and paired over Bluetooth.</source>
        <extracomment>tool message</extracomment>
        <translation>请检查数据线，或确认设备已开机并已通过蓝牙配对。</translation>
    </message>
    <message>
        <source>In a terminal, %1 should list the device and %2 should show its nodes.</source>
        <extracomment>tool message</extracomment>
        <translation>在终端中，%1 应列出该设备，%2 应显示它的设备节点。</translation>
    </message>
    <message>
        <source>If the nodes are there but belong to root, install the pttkeys package, which brings the rule that grants access, or run this command once:</source>
        <extracomment>tool message</extracomment>
        <translation>如果节点存在但属于 root，请安装 pttkeys 软件包（它带有授予访问权限的规则），或运行一次以下命令：</translation>
    </message>
    <message>
        <source>Then unplug the device, plug it in again and press &quot;Rescan connected devices&quot;.</source>
        <extracomment>tool message</extracomment>
        <translation>然后拔下设备，重新插入，并点击“重新扫描设备”。</translation>
    </message>
    <message>
        <source>Connect the push-to-talk button with its USB cable, or switch it on and pair it over Bluetooth, then rescan. If it is attached but does not show up, your user may not be allowed to open it: &quot;Why can&apos;t I connect?&quot; says what to check. &quot;Try the demo&quot; starts pttkeys again on an emulated device.</source>
        <extracomment>tool message</extracomment>
        <translation>用 USB 数据线连接按键设备，或将其开机并通过蓝牙配对，然后重新扫描。如果设备已连接却没有出现，当前用户可能无权打开它：“为什么无法连接？”会说明需要检查什么。“试用演示”会在模拟设备上重新启动 pttkeys。</translation>
    </message>
    <message>
        <source>Rescan</source>
        <extracomment>tool message</extracomment>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Try the demo</source>
        <extracomment>tool message</extracomment>
        <translation>试用演示</translation>
    </message>
    <message>
        <source>The demo could not be started.</source>
        <extracomment>tool message</extracomment>
        <translation>无法启动演示。</translation>
    </message>
    <message>
        <source>No device found</source>
        <extracomment>tool message</extracomment>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>Found a device with %1 buttons.</source>
        <extracomment>tool message</extracomment>
        <translation>已找到一个有 %1 个按键的设备。</translation>
    </message>
    <message>
        <source>Found an older one-assignment device.</source>
        <extracomment>tool message</extracomment>
        <translation>已找到一个旧款单一分配设备。</translation>
    </message>
    <message>
        <source>No backup</source>
        <extracomment>tool message</extracomment>
        <translation>无备份</translation>
    </message>
    <message>
        <source>No backup could be made: %1. Go on?</source>
        <extracomment>tool message</extracomment>
        <translation>无法创建备份：%1。是否继续？</translation>
    </message>
    <message>
        <source>the device did not give its settings</source>
        <extracomment>tool message</extracomment>
        <translation>设备未返回其设置</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>tool message</extracomment>
        <translation>无法写入文件夹 %1</translation>
    </message>
    <message>
        <source>The device is in use by %1</source>
        <extracomment>tool message</extracomment>
        <translation>设备正被 %1 使用</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <extracomment>tool message</extracomment>
        <translation>右Ctrl</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <extracomment>tool message</extracomment>
        <translation>左Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <extracomment>tool message</extracomment>
        <translation>右Shift</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <extracomment>tool message</extracomment>
        <translation>左Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <extracomment>tool message</extracomment>
        <translation>右Alt</translation>
    </message>
    <message>
        <source>Right Win</source>
        <extracomment>tool message</extracomment>
        <translation>右Win</translation>
    </message>
    <message>
        <source>Device slot %1</source>
        <extracomment>tool message</extracomment>
        <translation>设备槽位 %1</translation>
    </message>
    <message>
        <source>A key stays held until a later step releases it.</source>
        <extracomment>tool message</extracomment>
        <translation>按下的键会一直保持按住，直到后面的步骤将其松开。</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <extracomment>tool message</extracomment>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <extracomment>tool message</extracomment>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <source>Mouse Middle</source>
        <extracomment>tool message</extracomment>
        <translation>鼠标中键</translation>
    </message>
    <message>
        <source>Mouse Four Button</source>
        <extracomment>tool message</extracomment>
        <translation>鼠标第四键</translation>
    </message>
    <message>
        <source>Mouse Five Button</source>
        <extracomment>tool message</extracomment>
        <translation>鼠标第五键</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>tool message</extracomment>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>tool message</extracomment>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle</source>
        <extracomment>tool message</extracomment>
        <translation>中键</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>tool message</extracomment>
        <translation>四键</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>tool message</extracomment>
        <translation>五键</translation>
    </message>
    <message>
        <source>Not a number: set to %1</source>
        <extracomment>tool message</extracomment>
        <translation>不是数字：已设为 %1</translation>
    </message>
    <message>
        <source>Largest is %1</source>
        <extracomment>tool message</extracomment>
        <translation>最大值为 %1</translation>
    </message>
    <message>
        <source>Smallest is %1</source>
        <extracomment>tool message</extracomment>
        <translation>最小值为 %1</translation>
    </message>
    <message>
        <source>Auto-shutdown will be off. Save?</source>
        <extracomment>tool message</extracomment>
        <translation>自动关机将被关闭。要保存吗？</translation>
    </message>
</context>
</TS>
