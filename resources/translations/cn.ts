<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>请选择摄像头：</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>选择训练：</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>自由训练</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>选择训练</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>以下场景文件无法使用：</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>以下场景图片未显示：</translation>
    </message>
</context>
<context>
    <name>DecisionDialog_600x400</name>
    <message>
        <source>Pin:</source>
        <translation>PIN 码：</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>确定要关闭电脑/工作站吗？</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>即将进入全屏模式。 
 如需停止训练，只需点击或轻触屏幕。 
 是否继续？</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>是否结束训练并停止录制？</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>是否删除此次训练的视频？</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>训练时间已到。</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>是否要将您的总训练时间清零？</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>欢迎使用 KORVEX 应用程序。首先，请选择界面显示语言</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>工作站的设置已损坏：已保存为 %1，工作站将重新设置。首先，请选择显示语言</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>正在加载...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>用户 PIN 码：</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>创建 
 新账户</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>请输入您的 PIN 码</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>PIN 码错误</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>用户添加成功</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>错误：已存在使用此名称或 PIN 码的用户</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>请输入用户名</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>用户名不能以点开头</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>用户名不能包含 / 或 \</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>此用户名太长</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>此用户名对于数据目录来说太长</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>无法将新用户保存到数据目录</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>谁在训练？</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>按姓名搜索</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>学员</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>口令：</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>连续五次错误：请在 %1 秒后重试</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>口令错误</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>新 PIN 码：</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>再次输入 PIN 码：</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>此学员没有保存的 PIN 码：请选择一个新的四位 PIN 码</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>请选择四位数字</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>两次输入的 PIN 码不同：请选择一个新的四位 PIN 码</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>无法将新 PIN 保存到数据位置</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>无法写入数据文件夹。请重新安装应用程序</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>无法保存您的数据。关闭工作站后，训练时间和现在更改的设置将会丢失。</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>工作站已在运行。</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>数据位置已满：无法保存新的录像和结果。请在训练记录中删除旧录像以腾出空间。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>开始新训练</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>训练教程</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>训练记录</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>账户 
 设置</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>应用程序版本： </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>实验室服务器：已同步</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>实验室服务器：待发送 %1 条</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>实验室服务器无法连接</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>实验室服务器无法连接：待发送 %1 条</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>实验室服务器不可用：待发送 %1 条</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>实验室</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>开始 
训练</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>录制
视频</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>录制
声音</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>计时</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>数据位置的可用空间不足 500 MB：本次训练无法录制。
不录制继续训练？</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>不录制
继续训练</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>本次训练未在录制：无法创建视频文件。</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>本次训练未在录制：摄像头没有画面。</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>录制已停止：数据位置已满。已录制的部分已保留。</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>录制已停止：无法写入视频文件。已录制的部分已保留。</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>本次训练未在录制：上一段录像仍在保存中。</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>一段录像尚未能保存：数据位置已满或无法写入。录像已保留，一旦有空间便会保存；删除旧录像可腾出空间。</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>选择训练</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>熟练标准时间：%1 秒</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>最佳时间：%1 秒</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>已达熟练</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>分离钳</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>抓钳</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>剪刀</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>持针器</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>连续通过 %1/%n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>另外通过 %1/%n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>当前用户：</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>训练总时长：</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>选择视频导出文件夹</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>无法删除的录像：%1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>正在导出录像 %1/%2
%3 MB/%4 MB</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>已导出录像：%1/%2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>因其他原因未导出：%1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>无法导出训练记录。</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>训练记录已导出。</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>录像已在此文件夹中。请选择其他文件夹进行导出。</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>目标位置空间不足</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>文件对目标位置来说太大</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>介质为只读</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>文件已不存在</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>读写错误</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>等待完成的录像不会导出：%1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>录像正在使用中</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>选择摄像头：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>白平衡：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>曝光：</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>对焦：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>电源频率：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>The saved camera settings could not be read: the damaged file is kept as %1 and the cameras start from their defaults.</source>
        <translation>无法读取已保存的摄像头设置：损坏的文件已保留为 %1，摄像头从默认设置开始。</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>日期： </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>自由训练</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>等待完成</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>用时： </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>视频时长： </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>尚未通过</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>路径：%1 米</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>启用秒表</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>启用倒计时</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>CREATE A NEW USER</source>
        <translation>创建新用户</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN 码：</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>确认 PIN 码：</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>确认 PIN 码</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>编辑用户资料</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>当前 PIN 码： </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>新 PIN 码：</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>两次输入的 PIN 码不一致！</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>PIN 码错误</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>此账户没有保存的 PIN 码：请选择一个新的四位 PIN 码</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>找不到此录像。</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>无法播放此录像。文件可能已损坏或不完整。</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>轨迹</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>此位置的路径太长；请选择较短的路径。</translation>
    </message>
    <message>
        <source>Select data directory:</source>
        <translation>选择数据文件夹：</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>选择录像文件夹</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>损坏的设置使用此数据位置：其中的用户和录像保持不变。</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>摄像头已断开。请重新连接摄像头。</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>未连接摄像头</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>无法读取摄像头的画面：请检查摄像头，或在设置中选择其他摄像头。</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>训练分钟数</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>正在读取训练记录...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>训练总时长已于 %1 清零（原为 %2）</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>每周训练</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>时间（秒）</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>路径（米）</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>尝试</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>尚未训练此任务</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>尝试次数：%1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>最长连续训练：%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>自 %1 起：%n 次训练，共 %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>尝试</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>熟练自</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>器械标记：</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>点击色带</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>比例：</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>画面宽度 %1 毫米</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>（未校准）</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>没有打开的摄像头：颜色按提供画面的摄像头保存。</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>将左侧器械放在画面中，然后点击它的彩色色带。</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>现在将右侧器械放在画面中，然后点击它的彩色色带。</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>器械重新按内置颜色识别：左侧绿色，右侧品红色。</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>无法写入摄像头设置文件：未做任何更改。</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>请点击画面中彩色色带的中间。</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>此处没有色带颜色（太灰或太暗）：请点击彩色色带的中间。</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>两条色带的颜色已为此摄像头保存。</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>没有摄像头画面：需要在摄像头画面中寻找标定卡。</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>正在寻找标定卡…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>未找到标定卡：请将整张卡平放在训练箱底部、画面中央并保证光线充足，然后再次点击“校准”。未做任何更改。</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>比例已校准：画面覆盖训练箱底部 %1 毫米。</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>自由训练</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>减一</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>加一</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>尚未通过</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>回答所有检查项后显示结果。</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>左侧器械</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>右侧器械</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1：移动距离比你的平均值少 %2 %</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1：移动距离是你平均值的 %2 倍</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1：速度是你平均值的 %2 倍</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1：速度比你的平均值慢 %2 %</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1：静止时间比你的平均值少 %2 %</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1：静止时间是你平均值的 %2 倍</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1：离开视野的时间比你的平均值少 %2 %</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1：离开视野的时间是你平均值的 %2 倍</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1：动作比你的平均水平更平稳</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1：动作不如你的平均水平平稳</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 米</translation>
    </message>
    <message>
        <source>%1 mm/s</source>
        <translation>%1 毫米/秒</translation>
    </message>
    <message>
        <source>Instrument movement</source>
        <translation>器械运动</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>移动距离</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>平均速度</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>离开视野</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>平稳度</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>动作次数</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>平均 %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>上限 %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>此任务尚无以往训练可供比较。</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>尚无以往自由训练可供比较。</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ 距离按默认比例估算：在“设置”中校准比例即可测量。</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>此结果尚未能保存：数据位置已满或无法写入。结果已保留，一旦有空间便会保存。</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>熟练标准时间：%1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>点击“完成”记录本次通过</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>点击“完成”记录本次尝试</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>平均值来自你此任务以往的 %n 次训练</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>平均值来自你以往的 %n 次自由训练</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTime</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>"%1" holds elements instead of a value</source>
        <translation>"%1" 中包含元素而不是数值</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" 不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" 不小于 "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>检查项的类型为 "%1"（应为 "yesno" 或 "count"）</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>检查项没有文字</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>声明的编码为 %1，不是 UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>读取场景限值时出错（"%1"）</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>包含 DOCTYPE</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>id %1 已被 %2 占用</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>无法读取其图片 %1：%2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>其图片 %1 为 %2 像素，超过 1600 万像素</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>其图片 %1 大于 %2 MB</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>其图片 %1 不是本工作站能读取的图片</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>其图片 %1 不是普通文件</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>其根元素不是 "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>检查项超过 %1 个</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>缺少 "id"</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>缺少 "max_time"</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>缺少 "proficiency_time"</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>没有标题</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>不是 UTF-8 编码</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>未读取（第 %1 行：%2）</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML 格式不正确（第 %1 行：%2）</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>超过 %1 字节</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>清除 PIN</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>删除最后一位数字</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>删除最后一个字符</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>口令错误</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>已达熟练</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>连续通过 %1/%2 次</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>另外通过 %1/%2 次</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>尝试次数：%1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>最佳时间：%1 秒</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>实验室</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>按姓名</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>按最近训练</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>按进度</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>缩短空闲时间</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>延长空闲时间</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>新 PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>口令</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>再次输入口令</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>空闲注销：%1 分钟</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>空闲注销：从不</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>新学员：
教员</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>新学员：
所有人</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>设置：
教员</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>设置：
所有人</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>设置您的教员口令：至少 %1 个字符，输入两次</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>您的教员口令</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>口令至少需要 %1 个字符</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>两次输入的口令不同</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>无法将口令保存到数据位置</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>正在读取训练日志...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>学员</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>教员</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>取消
教员</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>设为
教员</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>取消归档</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>选择报告的文件夹</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>正在写入 %1 的报告...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>报告已写入：%1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>选择实验室 CSV 的文件夹</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>正在写入实验室 CSV...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>无法写入 CSV：%1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>CSV 已写入：%1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>%1 的新名称</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>已有同名学员</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>不能使用此名称</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>%1 的新 PIN</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>PIN 为四位数字</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>无法将新 PIN 保存到数据位置</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 已有新 PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>无法将更改保存到数据位置</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>删除 %1？将删除该学员的记录、%2 个录像以及 %4 中 %3 次训练的日志。此操作无法撤销。</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 已删除</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>%1 已删除；录像保留在 %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>训练报告</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>熟练标准时间：%1 秒</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>第 1 至 %1 次尝试；秒；绿色：通过，红色：尚未通过</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>工作站：%1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>学员：%1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>期间：%1 至 %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>期间：没有训练记录</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>记录的训练：%1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>尝试</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>熟练自</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>尚未</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>器械路径，最初与最近的跟踪尝试：%1 米，然后 %2 米</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>教员姓名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>学员</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>上一级：%1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>U 盘或磁盘：%1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>选择此文件夹</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>用时 %1，超过 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>未达到：%1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>目标 %1</translation>
    </message>
    <message>
        <source>cut-off %1</source>
        <translation>上限 %1</translation>
    </message>
</context>
<context>
    <name>InstrumentDots</name>
    <message>
        <source>L</source>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <translation>右</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>丢失</translation>
    </message>
</context>
</TS>
