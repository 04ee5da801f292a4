<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>Выберите камеру:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>ВЫБЕРИТЕ ТРЕНИРОВКУ:</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>СВОБОДНАЯ ТРЕНИРОВКА</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>ВЫБРАТЬ ТРЕНИРОВКУ</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>Эти файлы сценариев не удалось использовать:</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>Эти изображения сценариев не показаны:</translation>
    </message>
</context>
<context>
    <name>DecisionDialog_600x400</name>
    <message>
        <source>Pin:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Пользователь:</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>Вы действительно хотите выключить компьютер/станцию?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>Сейчас будет включён полноэкранный режим. 
 Чтобы остановить тренировку, щёлкните или коснитесь экрана. 
 Продолжить?</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>Завершить тренировку и остановить запись?</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>Удалить видео этой тренировки?</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>Время тренировки истекло.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>Вы хотите обнулить общее время тренировок?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>Добро пожаловать в приложение KORVEX. Сначала выберите язык интерфейса</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>Настройки станции были повреждены: они сохранены как %1, и станция настраивается заново. Сначала выберите язык интерфейса</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>ЗАГРУЗКА...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>Ваш PIN:</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>ГОСТЬ</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>СОЗДАТЬ 
 УЧЁТНУЮ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Введите PIN</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>Неверный PIN</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Пользователь успешно добавлен</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Ошибка: пользователь с таким именем или PIN уже существует</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>Имя пользователя не может начинаться с точки</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>Имя пользователя не может содержать / или \</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>Это имя пользователя слишком длинное</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>Это имя пользователя слишком длинное для папки данных</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>Не удалось сохранить нового пользователя в папке данных</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>Кто тренируется?</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Поиск по имени</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>КЛАВИАТУРА</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>Обучающиеся</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Парольная фраза:</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>Пять неверных попыток подряд: повторите через %1 с</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Неверная парольная фраза</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>Новый PIN:</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>Повторите PIN:</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>Для этого обучающегося PIN не сохранён: выберите новый PIN из четырёх цифр</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>Выберите четыре цифры</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>PIN не совпадают: выберите новый PIN из четырёх цифр</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Не удалось сохранить новый PIN в папке данных</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>Не удалось выполнить запись в папку данных. Переустановите приложение</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>Не удалось сохранить ваши данные. Время тренировки и изменённые сейчас настройки будут потеряны при закрытии станции.</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>Станция уже запущена.</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>Место хранения данных заполнено: новые записи и результаты не могут быть сохранены. Удалите старые записи в Истории тренировок, чтобы освободить место.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>Новая тренировка</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>Учебные материалы</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>История тренировок</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ВЫЙТИ</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>НАСТРОЙКИ 
 УЧЁТНОЙ ЗАПИСИ</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>Версия приложения: </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>Сервер лаборатории: синхронизировано</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>Сервер лаборатории: ожидают отправки: %1</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>Сервер лаборатории недоступен</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>Сервер лаборатории недоступен, ожидают отправки: %1</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>Ошибка сервера лаборатории, ожидают отправки: %1</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>ЛАБОРАТОРИЯ</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>НАЧАТЬ 
ТРЕНИРОВКУ</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>ЗАПИСЬ
ВИДЕО</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>ЗАПИСЬ
ЗВУКА</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>ТАЙМЕР</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>В месте хранения данных свободно менее 500 МБ: эту тренировку нельзя записать.
Тренироваться без записи?</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>ТРЕНИРОВКА
БЕЗ ЗАПИСИ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>Эта тренировка не записывается: не удаётся создать видеофайл.</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>Эта тренировка не записывается: от камеры не поступает изображение.</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>Запись остановлена: место хранения данных заполнено. Уже записанная часть сохранена.</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>Запись остановлена: не удаётся записать видеофайл. Уже записанная часть сохранена.</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>Эта тренировка не записывается: предыдущая запись ещё сохраняется.</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>Запись пока не удалось сохранить: место хранения данных заполнено или недоступно для записи. Запись не потеряна и будет сохранена, как только появится место; удаление старых записей освобождает место.</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Выбрать тренировку</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Норматив времени: %1 с</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Лучшее время: %1 с</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Навык освоен</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>Диссектор</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>Зажим</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Ножницы</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>Иглодержатель</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 из %n зачёта подряд</numerusform>
            <numerusform>%1 из %n зачётов подряд</numerusform>
            <numerusform>%1 из %n зачётов подряд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 из %n дополнительного зачёта</numerusform>
            <numerusform>%1 из %n дополнительных зачётов</numerusform>
            <numerusform>%1 из %n дополнительных зачётов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>Общее время тренировок:</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>СБРОС</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>ЭКСПОРТ</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ПРОСМОТР</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>Выберите папку для экспорта видео</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>ПРОГРЕСС</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>Записи, которые не удалось удалить: %1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>Экспорт записи %1 из %2
%3 МБ из %4 МБ</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>Экспортировано записей: %1 из %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Экспорт отменён.</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>Не экспортировано по другим причинам: %1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>Не удалось экспортировать журнал тренировок.</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>Журнал тренировок экспортирован.</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>Записи уже находятся в этой папке. Выберите для экспорта другую папку.</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>Недостаточно места на носителе</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>Файл слишком велик для носителя</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>Носитель доступен только для чтения</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Нет прав доступа</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>Файл больше не существует</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Ошибка чтения или записи</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>Записи, ожидающие завершения, не экспортируются: %1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>Запись используется</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>Выберите камеру:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Контрастность:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Баланс белого:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Экспозиция:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Фокус:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>Частота сети:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>The saved camera settings could not be read: the damaged file is kept as %1 and the cameras start from their defaults.</source>
        <translation>Не удалось прочитать сохранённые настройки камер: повреждённый файл сохранён как %1, камеры начинают с настроек по умолчанию.</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>Свободная тренировка</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Задание %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ЗАЧТЕНО</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>Ожидает завершения</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Длина видео: </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>ПОКА НЕТ</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>не подтверждено</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>путь: %1 м</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Включить секундомер</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Включить таймер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>CREATE A NEW USER</source>
        <translation>НОВЫЙ ПОЛЬЗОВАТЕЛЬ</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>Повторите PIN:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>Повторите PIN</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>ИЗМЕНЕНИЕ ДАННЫХ ПОЛЬЗОВАТЕЛЯ</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>Текущий PIN: </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>Новый PIN:</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>Введённые PIN не совпадают!</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>Неверный PIN</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>Для этой учётной записи PIN не сохранён: выберите новый PIN из четырёх цифр</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>ГРОМКОСТЬ:</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>Эта запись не найдена.</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>Не удаётся воспроизвести эту запись. Возможно, файл повреждён или записан не полностью.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ПУТЬ</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>Выберите папку для данных:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ДАЛЕЕ</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Выберите папку для записей</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>Путь к этому месту слишком длинный; выберите более короткий.</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>Повреждённые настройки использовали это место хранения данных: его пользователи и записи остаются без изменений.</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>Камера отключена. Подключите камеру снова.</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Камера не подключена</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>Не удаётся прочитать изображение с камеры: проверьте камеру или выберите другую в настройках.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>Минуты тренировок</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минуты</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>Чтение журнала тренировок...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>Общее время тренировок обнулено %1 (было %2)</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Тренировки по неделям</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Время (с)</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>Путь (м)</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>попытка</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>Это задание ещё не выполнялось</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Попыток: %1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Самая длинная серия: %n день подряд</numerusform>
            <numerusform>Самая длинная серия: %n дня подряд</numerusform>
            <numerusform>Самая длинная серия: %n дней подряд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>С %1: %2 за %n тренировку</numerusform>
            <numerusform>С %1: %2 за %n тренировки</numerusform>
            <numerusform>С %1: %2 за %n тренировок</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Не сдано</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Мастерство с</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>Метки инструментов:</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>КОСНУТЬСЯ ПОЛОСОК</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>КАЛИБРОВАТЬ</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>%1 мм по ширине изображения</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>(без калибровки)</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>Камера не открыта: цвета сохраняются для камеры, от которой идёт изображение.</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>Держите ЛЕВЫЙ инструмент в кадре и коснитесь его цветной полоски.</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>Теперь держите ПРАВЫЙ инструмент в кадре и коснитесь его цветной полоски.</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>Инструменты снова ищутся по встроенным цветам: зелёный слева, пурпурный справа.</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>Не удаётся записать файл настроек камеры: ничего не изменено.</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>Коснитесь изображения посередине цветной полоски.</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>Здесь нет цвета полоски (слишком серо или темно): коснитесь середины цветной полоски.</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>Цвета обеих полосок сохранены для этой камеры.</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>Нет изображения камеры: карточка ищется в изображении камеры.</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>Поиск карточки…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>Карточка не найдена: положите всю карточку плашмя на дно тренажёра, в середину изображения, при хорошем освещении, и снова нажмите КАЛИБРОВАТЬ. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>Масштаб откалиброван: изображение охватывает %1 мм дна тренажёра.</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>Свободная тренировка</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>На один меньше</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>На один больше</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ЗАЧТЕНО</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>ПОКА НЕТ</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>Ответьте на все пункты проверки, чтобы увидеть итог.</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>Левый инструмент</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>Правый инструмент</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1: путь на %2 % короче вашего среднего</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1: путь в %2 раза длиннее вашего среднего</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1: скорость в %2 раза выше вашей средней</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1: скорость на %2 % ниже вашей средней</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1: простой на %2 % короче вашего среднего</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1: простой в %2 раза дольше вашего среднего</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1: вне поля зрения на %2 % меньше вашего среднего</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1: вне поля зрения в %2 раза дольше вашего среднего</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1: движения плавнее вашего среднего</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1: движения менее плавные, чем в среднем</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 м</translation>
    </message>
    <message>
        <source>%1 mm/s</source>
        <translation>%1 мм/с</translation>
    </message>
    <message>
        <source>Instrument movement</source>
        <translation>Движение инструментов</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>Средняя скорость</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>Вне поля зрения</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Плавность</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>Движения</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>в среднем %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>предел %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>Нет прежних тренировок этого задания для сравнения.</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>Нет прежних свободных тренировок для сравнения.</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ Расстояния по масштабу по умолчанию: откалибруйте масштаб в Настройках, чтобы их измерить.</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>Этот результат пока не удалось сохранить: место хранения данных заполнено или недоступно для записи. Результат не потерян и будет сохранён, как только появится место.</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>Норматив времени: %1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>ГОТОВО сохранит этот зачёт</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>ГОТОВО сохранит эту попытку</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Средние по вашей %n прежней тренировке этого задания</numerusform>
            <numerusform>Средние по вашим %n прежним тренировкам этого задания</numerusform>
            <numerusform>Средние по вашим %n прежним тренировкам этого задания</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Средние по вашей %n прежней свободной тренировке</numerusform>
            <numerusform>Средние по вашим %n прежним свободным тренировкам</numerusform>
            <numerusform>Средние по вашим %n прежним свободным тренировкам</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTime</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>"%1" holds elements instead of a value</source>
        <translation>"%1" содержит элементы вместо значения</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" не является целым числом от %2 до %3</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" не меньше "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>проверка типа "%1" (ожидается "yesno" или "count")</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>проверка без текста</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>объявлена кодировка %1, а не UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>ошибка чтения пределов сценария ("%1")</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>содержит DOCTYPE</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>идентификатор %1 уже занят файлом %2</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>не удаётся прочитать изображение %1: %2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>изображение %1 имеет размер %2 пикселей, больше 16 мегапикселей</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>изображение %1 больше %2 МБ</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>файл %1 не является изображением, которое станция может прочитать</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>изображение %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>корневой элемент не "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>больше %1 проверок</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>вложенность больше %1 уровней</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>нет "id"</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>нет "max_time"</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>нет "proficiency_time"</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>нет названия</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>не прочитан (строка %1: %2)</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>некорректный XML (строка %1: %2)</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>Очистить PIN</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Удалить последнюю цифру</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>Заглавные буквы</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Удалить последний символ</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>УДАЛИТЬ</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Неверная парольная фраза</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Навык освоен</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>%1 из %2 зачётов подряд</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>%1 из %2 дополнительных зачётов</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Попыток: %1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Лучшее время: %1 с</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Лаборатория</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>ПО ИМЕНИ</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>ПО ПОСЛЕДНЕЙ ТРЕНИРОВКЕ</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>ПО ПРОГРЕССУ</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>ЭКСПОРТ CSV</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>Меньше время простоя</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>Больше время простоя</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>ЭКСПОРТ ОТЧЁТА</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>ПЕРЕИМЕНОВАТЬ</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>НОВЫЙ PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>Повторите парольную фразу</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>Выход при простое: %1 мин</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>Выход при простое: никогда</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>НОВЫЙ ОБУЧАЮЩИЙСЯ:
ИНСТРУКТОРЫ</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>НОВЫЙ ОБУЧАЮЩИЙСЯ:
ВСЕ</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>НАСТРОЙКИ:
ИНСТРУКТОРЫ</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>НАСТРОЙКИ:
ВСЕ</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>Задайте парольную фразу инструктора: не менее %1 символов, дважды</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>Ваша парольная фраза инструктора</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>Парольная фраза должна содержать не менее %1 символов</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>Парольные фразы не совпадают</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>Не удалось сохранить парольную фразу в папке данных</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>Чтение журналов тренировок...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>не начато</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Обучающийся</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>инструктор</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>в архиве</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>НЕ
ИНСТРУКТОР</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>СДЕЛАТЬ
ИНСТРУКТОРОМ</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>ИЗ АРХИВА</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>В АРХИВ</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>Выберите папку для отчёта</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>Запись отчёта: %1...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Не удалось записать отчёт: %1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>Отчёт записан: %1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>Выберите папку для CSV лаборатории</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>Запись CSV лаборатории...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>Не удалось записать CSV: %1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>CSV записан: %1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>Новое имя: %1</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>Обучающийся с таким именем уже есть</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>Это имя нельзя использовать</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>Новый PIN: %1</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>PIN состоит из четырёх цифр</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Не удалось сохранить новый PIN в папке данных</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>У %1 новый PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>Не удалось сохранить изменение в папке данных</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>Удалить %1? Будут удалены запись обучающегося, записи видео (%2) и журнал тренировок (%3) в %4. Отменить это нельзя.</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>Удалено: %1; видеозаписи остаются в %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>Отчёт о тренировках</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Норматив времени: %1 с</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>попытки с 1 по %1; секунды; зелёный: сдано, красный: ещё нет</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Станция: %1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>Обучающийся: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Период: с %1 по %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>Период: тренировок нет</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>Тренировок в журнале: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Сдано</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последнее</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Мастерство с</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ещё нет</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>Путь инструментов, первые и последние отслеженные попытки: %1 м, затем %2 м</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>Имя инструктора</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Обучающийся</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>Вверх: %1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB или диск: %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>ВЫБРАТЬ ЭТУ ПАПКУ</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>Время %1 больше %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>Не выполнено: %1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>цель %1</translation>
    </message>
    <message>
        <source>cut-off %1</source>
        <translation>предел %1</translation>
    </message>
</context>
<context>
    <name>InstrumentDots</name>
    <message>
        <source>L</source>
        <translation>Л</translation>
    </message>
    <message>
        <source>R</source>
        <translation>П</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>потерян</translation>
    </message>
</context>
</TS>
