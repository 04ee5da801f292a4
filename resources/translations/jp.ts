<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>カメラを選択してください</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>トレーニングを選択：</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>フリートレーニング</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>トレーニングを選択</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>次のシナリオファイルは使用できませんでした：</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>次のシナリオ画像は表示されません：</translation>
    </message>
</context>
<context>
    <name>DecisionDialog_600x400</name>
    <message>
        <source>Pin:</source>
        <translation>PIN：</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>PC／ステーションをシャットダウンしてもよろしいですか？</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>これから全画面モードに切り替わります。 
 トレーニングを終了するには、画面をクリックまたはタップしてください。 
 続行しますか？</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>トレーニングを終了して録画を停止しますか？</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>このトレーニングの動画を削除しますか？</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>トレーニング時間が終了しました。</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>合計トレーニング時間をゼロにしますか？</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>KORVEXアプリケーションへようこそ。まず、表示言語を選択してください</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>ステーションの設定が破損していました。%1 として保存し、ステーションを設定し直します。まず、表示言語を選択してください</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>ユーザーPIN：</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>アカウント 
 新規作成</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>PINを入力してください</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>PINが正しくありません</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>ユーザーを追加しました</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>エラー：この名前またはPINのユーザーは既に存在します</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>ユーザー名はドットで始めることはできません</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>ユーザー名に / や \ は使えません</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>このユーザー名は長すぎます</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>このユーザー名はデータフォルダーに対して長すぎます</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>新しいユーザーをデータフォルダーに保存できませんでした</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>誰がトレーニングしますか？</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>研修生</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>パスフレーズ：</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>5回続けて間違えました：%1 秒後にもう一度お試しください</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>パスフレーズが正しくありません</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>新しいPIN：</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>PINをもう一度：</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>この研修生のPINは保存されていません。4桁の新しいPINを選んでください</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>4桁の数字を選んでください</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>PINが一致しません。4桁の新しいPINを選んでください</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>新しい PIN をデータの保存先に保存できませんでした</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>データフォルダーに書き込めませんでした。アプリケーションを再インストールしてください</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>データを保存できませんでした。トレーニング時間と今変更した設定は、ステーションを閉じると失われます。</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>ステーションはすでに起動しています。</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>データの保存場所がいっぱいです：新しい録画と結果を保存できません。トレーニング履歴で古い録画を削除して空きを作ってください。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>新規トレーニング</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>トレーニング教材</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>トレーニング履歴</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>アカウント 
 設定</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>アプリケーションのバージョン： </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>ラボサーバー：同期済み</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>ラボサーバー：送信待ち %1 件</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>ラボサーバーに接続できません</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>ラボサーバーに接続できません：送信待ち %1 件</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>ラボサーバーを使用できません：送信待ち %1 件</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>ラボ</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>トレーニング 
開始</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>動画を
録画</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>音声を
録音</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>データの保存先の空き容量が 500 MB 未満です：このトレーニングは録画できません。
録画せずにトレーニングしますか？</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>録画せずに
トレーニング</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>このトレーニングは録画されていません：動画ファイルを作成できません。</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>このトレーニングは録画されていません：カメラから映像が届きません。</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>録画を停止しました：データの保存先がいっぱいです。録画済みの部分は保存されています。</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>録画を停止しました：動画ファイルに書き込めません。録画済みの部分は保存されています。</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>このトレーニングは録画されていません：前の録画をまだ保存しています。</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>録画をまだ保存できません：データの保存場所がいっぱいか、書き込みできません。録画は保持され、空きができ次第保存されます。古い録画を削除すると空きができます。</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>トレーニングを選択</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>習熟基準タイム：%1 秒</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>ベストタイム：%1 秒</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>習熟達成</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>剥離鉗子</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>把持鉗子</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>はさみ</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>持針器</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>連続合格 %1/%n 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>追加合格 %1/%n 回</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>現在のユーザー：</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>合計トレーニング時間：</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>動画のエクスポート先フォルダーを選択</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>削除できなかった録画：%1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>録画 %1/%2 をエクスポート中
%3 MB/%4 MB</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>エクスポートした録画：%1/%2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>エクスポートはキャンセルされました。</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>その他の理由でエクスポートされなかった録画：%1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>トレーニング記録をエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>トレーニング記録をエクスポートしました。</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>録画はすでにこのフォルダーにあります。エクスポート先には別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>保存先の空き容量が足りません</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>ファイルが保存先に対して大きすぎます</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>メディアは読み取り専用です</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>ファイルはもう存在しません</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>読み書きエラー</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>完了待ちの録画はエクスポートされません：%1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>録画は使用中です</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>カメラを選択：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ：</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>コントラスト：</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>彩度：</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>ホワイトバランス：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>露出：</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>フォーカス：</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>シャープネス：</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>電源周波数：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>保存されたカメラ設定を読み込めません：破損したファイルは %1 として保持され、カメラは既定の設定から始まります。</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>日付： </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>フリートレーニング</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>課題 %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>完了待ち</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>タイム： </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>動画の長さ： </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>まだ</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>軌跡：%1 m</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>ストップウォッチを使用</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>タイマーを使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>CREATE A NEW USER</source>
        <translation>新規ユーザー作成</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN：</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>PIN（確認）：</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>PIN（確認）</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>ユーザー情報の編集</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>現在のPIN： </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>新しいPIN：</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>PINが一致しません！</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>PINが正しくありません</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>このアカウントのPINは保存されていません。4桁の新しいPINを選んでください</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>戻る</translation>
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
        <translation>この録画が見つかりません。</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>この録画を再生できません。ファイルが破損しているか、不完全な可能性があります。</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>軌跡</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>データフォルダーを選択：</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>録画フォルダーを選択</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>この場所のパスは長すぎます。短いパスを選んでください。</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>破損した設定はこのデータの保存場所を使用していました。ユーザーと録画はそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>カメラが切断されました。カメラを接続し直してください。</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>カメラが接続されていません</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>カメラの画像を読み込めません。カメラを確認するか、設定で別のカメラを選んでください。</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>トレーニング時間（分）</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>トレーニング記録を読み込んでいます...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>合計トレーニング時間を %1 にリセットしました（リセット前 %2）</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>週ごとのトレーニング</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>時間（秒）</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>移動距離（m）</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>この課題のトレーニングはまだありません</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>試行回数：%1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>最長連続記録：%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>%1 以降：%n 回で %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>未合格</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>課題</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>最高タイム</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>習熟日</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>器具マーカー：</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>テープをタップ</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>スケール：</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>画面の幅 %1 mm</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>（未校正）</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>カメラが開いていません：色は映像を送るカメラごとに保存されます。</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>左の器具を画面に入れ、その色付きテープをタップしてください。</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>次に右の器具を画面に入れ、その色付きテープをタップしてください。</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>器具は再び内蔵の色で探されます：左は緑、右はマゼンタ。</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>カメラ設定ファイルに書き込めません：何も変更されていません。</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>画面の、色付きテープの中央をタップしてください。</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>そこにテープの色がありません（灰色すぎるか暗すぎます）：色付きテープの中央をタップしてください。</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>両方のテープの色をこのカメラ用に保存しました。</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>カメラの映像がありません：カードはカメラの映像の中で探されます。</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>カードを探しています…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>カードが見つかりません：カード全体をボックスの底に平らに置き、画面の中央で明るく照らしてから、もう一度「校正」をタップしてください。何も変更されていません。</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>スケールを校正しました：画面はボックスの底の %1 mm に相当します。</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>フリートレーニング</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>タイム：%1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>1つ減らす</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>1つ増やす</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>まだ</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>全項目に答えると判定が出ます。</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>左の鉗子</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>右の鉗子</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1：移動距離が平均より %2 % 短い</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1：移動距離が平均の %2 倍</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1：速度が平均の %2 倍</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1：速度が平均より %2 % 遅い</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1：静止時間が平均より %2 % 短い</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1：静止時間が平均の %2 倍</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1：視野外の時間が平均より %2 % 短い</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1：視野外の時間が平均の %2 倍</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1：動きが平均より滑らか</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1：動きが平均より滑らかでない</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 mm/s</source>
        <translation>%1 mm/秒</translation>
    </message>
    <message>
        <source>Instrument movement</source>
        <translation>鉗子の動き</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>移動距離</translation>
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
        <translation>視野外</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>滑らかさ</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>動作回数</translation>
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
        <translation>比較できるこの課題の過去のトレーニングはありません。</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>比較できる過去のフリートレーニングはありません。</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ 距離は既定のスケールによる推定です：設定でスケールを校正すると測定できます。</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>この結果をまだ保存できません：データの保存場所がいっぱいか、書き込みできません。結果は保持され、空きができ次第保存されます。</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>習熟基準タイム：%1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>「完了」でこの合格を記録します</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>「完了」でこの試行を記録します</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>平均：この課題の過去 %n 回のトレーニング</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>平均：過去 %n 回のフリートレーニング</numerusform>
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
        <translation>"%1" に値ではなく要素が含まれています</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" が %2 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" が "max_time" より小さくありません</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>チェックの種類が "%1" です（"yesno" または "count" が必要です）</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>テキストのないチェックがあります</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません：%1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>%1 と宣言されています（UTF-8 ではありません）</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>シナリオの制限値の読み込みエラー（"%1"）</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>DOCTYPE が含まれています</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>id %1 は %2 で使われています</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>画像 %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>画像 %1 は %2 ピクセルで、1600 万画素を超えています</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>画像 %1 が %2 MB を超えています</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>画像 %1 はステーションで読み込める画像ではありません</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>画像 %1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>ルート要素が "scenario" ではありません</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>チェックが %1 個を超えています</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>入れ子が %1 段階を超えています</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>"id" がありません</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>"max_time" がありません</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>"proficiency_time" がありません</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>タイトルがありません</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>UTF-8 ではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>読み込めません（%1 行目：%2）</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>正しい形式の XML ではありません（%1 行目：%2）</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>PINを消去</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>最後の数字を削除</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>最後の文字を削除</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>パスフレーズが正しくありません</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>習熟達成</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>連続合格 %1/%2 回</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>追加合格 %1/%2 回</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>試行回数：%1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>ベストタイム：%1 秒</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>ラボ</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>最終トレーニング順</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>進捗順</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>CSV を書き出す</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>待機時間を短く</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>待機時間を長く</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>レポートを書き出す</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>新しい PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>パスフレーズをもう一度</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>無操作ログアウト：%1 分</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>無操作ログアウト：しない</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>新しい研修生：
指導者</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>新しい研修生：
全員</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>設定：
指導者</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>設定：
全員</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>指導者のパスフレーズを設定してください：%1 文字以上、2回</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>指導者のパスフレーズ</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>パスフレーズは %1 文字以上必要です</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>2つのパスフレーズが一致しません</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>パスフレーズをデータの保存先に保存できませんでした</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>トレーニング記録を読み込んでいます...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>未開始</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>研修生</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>指導者</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>指導者から
外す</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>指導者に
する</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>アーカイブ解除</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>レポートの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>%1 のレポートを書き出しています...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>レポートを書き出せませんでした：%1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>レポートを書き出しました：%1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>ラボの CSV の保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>ラボの CSV を書き出しています...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>CSV を書き出せませんでした：%1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>CSV を書き出しました：%1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>%1 の新しい名前</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>この名前の研修生はすでにいます</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>この名前は使えません</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>%1 の新しい PIN</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>PIN は4桁です</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>新しい PIN をデータの保存先に保存できませんでした</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 に新しい PIN を設定しました</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>変更をデータの保存先に保存できませんでした</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>%1 を削除しますか？研修生の記録、録画 %2 件、%4 にある %3 回のトレーニング記録が削除されます。元に戻せません。</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>%1 を削除しました。録画は %2 に残っています</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>トレーニングレポート</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>習熟基準タイム：%1 秒</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>試行 1〜%1；秒；緑：合格、赤：未達</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>ステーション：%1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>研修生：%1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>期間：%1〜%2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>期間：トレーニング記録なし</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>記録されたトレーニング：%1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>課題</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>試行</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>習熟日</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>未達</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>器具の移動距離、最初と最新の追跡試行：%1 m、その後 %2 m</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>指導者名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>研修生</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>元に戻せません。</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>上へ：%1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB またはディスク：%1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>このフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>タイム %1（%2 超過）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>未達成：%1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>目標 %1</translation>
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
        <translation>見失い</translation>
    </message>
</context>
</TS>
