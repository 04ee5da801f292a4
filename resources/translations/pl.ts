<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>Wybierz kamerę:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>WYBIERZ TRENING:</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>TRENING SWOBODNY</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>WYBIERZ TRENING</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>Tych plików scenariuszy nie można było użyć:</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>Tych obrazów scenariuszy nie pokazano:</translation>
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
        <translation>Użytkownik:</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>Czy na pewno chcesz wyłączyć komputer/stanowisko?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>Za chwilę zostanie włączony tryb pełnoekranowy. 
 Aby zakończyć trening, kliknij lub dotknij ekranu. 
 Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>Czy chcesz zakończyć trening i zatrzymać nagrywanie?</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>Czy chcesz usunąć nagranie wideo z tego treningu?</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>Czas treningu upłynął.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>Czy chcesz wyzerować swój całkowity czas treningu?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>Witamy w aplikacji KORVEX. Na początek wybierz preferowany język interfejsu</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>Ustawienia stacji były uszkodzone: zachowano je jako %1, a stacja jest konfigurowana od nowa. Na początek wybierz preferowany język interfejsu</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>WCZYTYWANIE...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>PIN użytkownika:</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>GOŚĆ</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ZALOGUJ</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>UTWÓRZ NOWE 
 KONTO</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Wpisz swój PIN</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Użytkownik został dodany</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Błąd: użytkownik o tej nazwie lub tym PIN-ie już istnieje</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>Wpisz nazwę użytkownika</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>Nazwa użytkownika nie może zaczynać się od kropki</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>Nazwa użytkownika nie może zawierać / ani \</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>Ta nazwa użytkownika jest za długa</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>Ta nazwa użytkownika jest za długa dla folderu danych</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>Nie udało się zapisać nowego użytkownika w folderze danych</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>Kto trenuje?</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Szukaj po nazwisku</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>KLAWIATURA</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>Szkolący się</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>Pięć błędnych prób z rzędu: spróbuj ponownie za %1 s</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>Nowy PIN:</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>Powtórz PIN:</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>Ten uczestnik nie ma zapisanego PIN-u: wybierz nowy czterocyfrowy PIN</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>Wybierz cztery cyfry</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>PIN-y się różnią: wybierz nowy czterocyfrowy PIN</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Nie udało się zapisać nowego PIN-u w lokalizacji danych</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>Nie udało się zapisać w folderze danych. Zainstaluj aplikację ponownie</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>Nie udało się zapisać Twoich danych. Czas treningu i zmienione teraz ustawienia zostaną utracone po zamknięciu stanowiska.</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>Stanowisko jest już uruchomione.</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>Miejsce na dane jest pełne: nowych nagrań i wyników nie można zapisać. Usuń stare nagrania w Historii treningów, aby zwolnić miejsce.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>Nowy trening</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>Samouczki treningowe</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>Historia treningów</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>WYLOGUJ</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>USTAWIENIA 
 KONTA</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>Wersja aplikacji: </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>Serwer pracowni: zsynchronizowano</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>Serwer pracowni: oczekuje: %1</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>Serwer pracowni nieosiągalny</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>Serwer pracowni nieosiągalny, oczekuje: %1</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>Serwer pracowni nieużyteczny, oczekuje: %1</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>PRACOWNIA</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>POWRÓT</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>ROZPOCZNIJ 
TRENING</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>NAGRYWAJ
WIDEO</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>NAGRYWAJ
DŹWIĘK</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>POMIAR CZASU</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>W lokalizacji danych jest mniej niż 500 MB wolnego miejsca: tego treningu nie można nagrać.
Trenować bez nagrywania?</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>TRENUJ BEZ
NAGRYWANIA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>Ten trening nie jest nagrywany: nie można utworzyć pliku wideo.</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>Ten trening nie jest nagrywany: kamera nie przesyła obrazu.</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>Nagrywanie zatrzymane: lokalizacja danych jest pełna. Dotychczas nagrana część zostaje zachowana.</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>Nagrywanie zatrzymane: nie można zapisać pliku wideo. Dotychczas nagrana część zostaje zachowana.</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>Ten trening nie jest nagrywany: poprzednie nagranie jest jeszcze zapisywane.</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>Nagrania nie udało się jeszcze zapisać: miejsce na dane jest pełne lub nie można w nim zapisywać. Nagranie jest zachowane i zostanie zapisane, gdy tylko będzie miejsce; usunięcie starych nagrań zwalnia miejsce.</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Zaznacz trening</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Czas wzorcowy: %1 s</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Najlepszy czas: %1 s</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Biegłość osiągnięta</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>Dysektor</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>Chwytak</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Nożyczki</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>Imadło</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 z %n zaliczenia z rzędu</numerusform>
            <numerusform>%1 z %n zaliczeń z rzędu</numerusform>
            <numerusform>%1 z %n zaliczeń z rzędu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 z %n dodatkowego zaliczenia</numerusform>
            <numerusform>%1 z %n dodatkowych zaliczeń</numerusform>
            <numerusform>%1 z %n dodatkowych zaliczeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>Bieżący użytkownik:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>POWRÓT</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>Łączny czas treningów:</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>ZERUJ</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>USUŃ</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EKSPORTUJ</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ODTWÓRZ</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>Wybierz folder eksportu nagrań</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>POSTĘPY</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>Nagrania, których nie udało się usunąć: %1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>Eksportowanie nagrania %1 z %2
%3 MB z %4 MB</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>Wyeksportowane nagrania: %1 z %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>Niewyeksportowane z innych powodów: %1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>Nie udało się wyeksportować dziennika treningów.</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>Dziennik treningów został wyeksportowany.</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>Nagrania są już w tym folderze. Wybierz inny folder, do którego chcesz je wyeksportować.</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>Za mało miejsca w miejscu docelowym</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>Plik jest za duży dla miejsca docelowego</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>Nośnik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>Plik już nie istnieje</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Błąd odczytu lub zapisu</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>Nagrania czekające na dokończenie nie są eksportowane: %1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>Nagranie jest w użyciu</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>Wybierz kamerę:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>POWRÓT</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DOMYŚLNE</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Nasycenie:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balans bieli:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Ekspozycja:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Ostrość:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Wyostrzenie:</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>Sieć zasilania:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Nie udało się odczytać zapisanych ustawień kamer: uszkodzony plik jest zachowany jako %1, a kamery zaczynają od ustawień domyślnych.</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>Trening swobodny</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Zadanie %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ZALICZONE</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>Czeka na dokończenie</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Czas: </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Długość wideo: </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>JESZCZE NIE</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>niepotwierdzone</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>droga: %1 m</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Włącz stoper</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Włącz minutnik</translation>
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
        <translation>UTWÓRZ NOWEGO UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>Powtórz PIN:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>Powtórz PIN</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>EDYTUJ DANE UŻYTKOWNIKA</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>Obecny PIN: </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>Nowy PIN:</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>PIN-y nie są zgodne!</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>To konto nie ma zapisanego PIN-u: wybierz nowy czterocyfrowy PIN</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>POWRÓT</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>GŁOŚNOŚĆ:</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>Nie można znaleźć tego nagrania.</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>Nie można odtworzyć tego nagrania. Plik może być uszkodzony lub niekompletny.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ŚCIEŻKA</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>Wybierz folder danych:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Wybierz folder nagrań</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>Ścieżka tej lokalizacji jest za długa; wybierz krótszą.</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>Uszkodzone ustawienia używały tej lokalizacji danych: jej użytkownicy i nagrania pozostają bez zmian.</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>Kamera odłączona. Podłącz kamerę ponownie.</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Brak podłączonej kamery</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>Nie można odczytać obrazu z kamery: sprawdź kamerę albo wybierz inną w Ustawieniach.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>Minuty treningu</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>Wczytywanie dziennika treningów...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>Łączny czas treningów wyzerowano %1 (wynosił %2)</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Trening w tygodniu</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Czas (s)</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>Droga (m)</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>próba</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>Brak jeszcze treningów tego zadania</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Próby: %1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Najdłuższa seria: %n dzień z rzędu</numerusform>
            <numerusform>Najdłuższa seria: %n dni z rzędu</numerusform>
            <numerusform>Najdłuższa seria: %n dni z rzędu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>Od %1: %2 w %n treningu</numerusform>
            <numerusform>Od %1: %2 w %n treningach</numerusform>
            <numerusform>Od %1: %2 w %n treningach</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Niezaliczone</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Biegłość od</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>Znaczniki narzędzi:</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>DOTKNIJ OPASEK</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DOMYŚLNE</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>KALIBRUJ</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>%1 mm szerokości obrazu</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>(bez kalibracji)</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>Żadna kamera nie jest otwarta: kolory są zapisywane dla kamery, z której pochodzi obraz.</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>Trzymaj LEWE narzędzie w obrazie i dotknij jego kolorowej opaski.</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>Teraz trzymaj PRAWE narzędzie w obrazie i dotknij jego kolorowej opaski.</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>Narzędzia są znów wyszukiwane po kolorach wbudowanych: zielony po lewej, magenta po prawej.</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>Nie można zapisać pliku ustawień kamery: nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>Dotknij obrazu, na środku kolorowej opaski.</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>Brak koloru opaski w tym miejscu (zbyt szaro lub zbyt ciemno): dotknij środka kolorowej opaski.</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>Kolory obu opasek zapisano dla tej kamery.</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>Brak obrazu z kamery: karta jest wyszukiwana w obrazie kamery.</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>Szukam karty…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>Nie znaleziono karty: połóż całą kartę płasko na dnie trenażera, na środku obrazu i dobrze oświetloną, a potem dotknij KALIBRUJ ponownie. Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>Skala skalibrowana: obraz obejmuje %1 mm dna trenażera.</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>Trening swobodny</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Czas: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>O jeden mniej</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>O jeden więcej</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>ZALICZONE</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>JESZCZE NIE</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>Odpowiedz na każde pytanie kontrolne, aby zobaczyć wynik.</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>Lewe narzędzie</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>Prawe narzędzie</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1: droga o %2 % krótsza niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1: droga %2 razy dłuższa niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1: ruch %2 razy szybszy niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1: ruch o %2 % wolniejszy niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1: bezczynność o %2 % krótsza niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1: bezczynność %2 razy dłuższa niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1: poza polem widzenia o %2 % krócej niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1: poza polem widzenia %2 razy dłużej niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1: ruch płynniejszy niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1: ruch mniej płynny niż Twoja średnia</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 mm/s</source>
        <translation>%1 mm/s</translation>
    </message>
    <message>
        <source>Instrument movement</source>
        <translation>Ruch narzędzi</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Droga</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>Średnia prędkość</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynność</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>Poza polem widzenia</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Płynność</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>średnio %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>limit %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>Brak wcześniejszych treningów tego zadania do porównania.</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>Brak wcześniejszych treningów swobodnych do porównania.</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ Odległości według domyślnej skali: skalibruj skalę w Ustawieniach, aby je zmierzyć.</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>Tego wyniku nie udało się jeszcze zapisać: miejsce na dane jest pełne lub nie można w nim zapisywać. Wynik jest zachowany i zostanie zapisany, gdy tylko będzie miejsce.</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>Czas wzorcowy: %1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>GOTOWE zapisuje to zaliczenie</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>GOTOWE zapisuje tę próbę</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Średnie z Twojego %n poprzedniego treningu tego zadania</numerusform>
            <numerusform>Średnie z Twoich %n poprzednich treningów tego zadania</numerusform>
            <numerusform>Średnie z Twoich %n poprzednich treningów tego zadania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Średnie z Twojego %n poprzedniego treningu swobodnego</numerusform>
            <numerusform>Średnie z Twoich %n poprzednich treningów swobodnych</numerusform>
            <numerusform>Średnie z Twoich %n poprzednich treningów swobodnych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingTime</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ScenarioFile</name>
    <message>
        <source>"%1" holds elements instead of a value</source>
        <translation>"%1" zawiera elementy zamiast wartości</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" nie jest mniejsze niż "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>sprawdzenie typu "%1" (oczekiwano "yesno" lub "count")</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>sprawdzenie bez tekstu</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>zadeklarowano kodowanie %1, a nie UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>błąd odczytu limitów scenariusza ("%1")</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>zawiera deklarację DOCTYPE</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>identyfikator %1 jest już zajęty przez %2</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>obraz %1 ma %2 pikseli, ponad 16 megapikseli</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>obraz %1 jest większy niż %2 MB</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>plik %1 nie jest obrazem, który stanowisko potrafi odczytać</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>obraz %1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>jego element główny nie jest "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>więcej niż %1 sprawdzeń</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>zagnieżdżenie głębsze niż %1 poziomów</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>brak "id"</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>brak "max_time"</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>brak "proficiency_time"</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>brak tytułu</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>nie w UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>nie odczytano (wiersz %1: %2)</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>niepoprawny XML (wiersz %1: %2)</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>ponad %1 bajtów</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>Wyczyść PIN</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Usuń ostatnią cyfrę</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>Wielkie litery</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Usuń ostatni znak</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>USUŃ</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Biegłość osiągnięta</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>%1 z %2 zaliczeń z rzędu</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>%1 z %2 kolejnych zaliczeń</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Próby: %1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Najlepszy czas: %1 s</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Pracownia</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>WG NAZWISKA</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>WG OSTATNIEGO TRENINGU</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>WG POSTĘPU</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>EKSPORT CSV</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>Krótszy czas bezczynności</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>Dłuższy czas bezczynności</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>EKSPORT RAPORTU</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>ZMIEŃ NAZWĘ</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>NOWY PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>Powtórz hasło</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Wpis</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>Wylogowanie po bezczynności: %1 min</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>Wylogowanie po bezczynności: nigdy</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>NOWY KURSANT:
INSTRUKTORZY</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>NOWY KURSANT:
WSZYSCY</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>USTAWIENIA:
INSTRUKTORZY</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>USTAWIENIA:
WSZYSCY</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>Ustaw hasło instruktora: co najmniej %1 znaków, dwa razy</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>Twoje hasło instruktora</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>Hasło musi mieć co najmniej %1 znaków</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>Oba hasła się różnią</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>Nie udało się zapisać hasła w lokalizacji danych</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>Odczyt dzienników treningów...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nierozpoczęte</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Kursant</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>instruktor</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>zarchiwizowany</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>NIE
INSTRUKTOR</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>NADAJ
INSTRUKTORA</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>PRZYWRÓĆ</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIWIZUJ</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>Wybierz folder na raport</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>Zapisywanie raportu: %1...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Nie udało się zapisać raportu: %1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>Raport zapisano: %1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>Wybierz folder na plik CSV pracowni</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>Zapisywanie pliku CSV pracowni...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>Nie udało się zapisać pliku CSV: %1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>Plik CSV zapisano: %1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>Nowa nazwa: %1</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>Kursant o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>Tej nazwy nie można użyć</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>Nowy PIN: %1</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>PIN ma cztery cyfry</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Nie udało się zapisać nowego PIN-u w lokalizacji danych</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 ma nowy PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>Nie udało się zapisać zmiany w lokalizacji danych</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>Usunąć %1? Zostaną usunięte: rekord kursanta, nagrania (%2) i dziennik treningów (%3) w %4. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>Nie udało się usunąć: %1</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>Usunięto: %1</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>Usunięto: %1; nagrania pozostają w %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>Raport z treningów</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Czas wzorcowy: %1 s</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>próby 1 do %1; sekundy; zielony: zaliczone, czerwony: jeszcze nie</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Stanowisko: %1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>Kursant: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Okres: od %1 do %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>Okres: brak zapisanych treningów</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>Zapisane treningi: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Zaliczone</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatni</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Biegłość od</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>jeszcze nie</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>Droga narzędzi, pierwsze i ostatnie śledzone próby: %1 m, potem %2 m</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>Imię i nazwisko instruktora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Kursant</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>W górę do %1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB lub dysk: %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>WYBIERZ TEN FOLDER</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>Czas %1 ponad %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>Niespełnione: %1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>cel %1</translation>
    </message>
    <message>
        <source>cut-off %1</source>
        <translation>limit %1</translation>
    </message>
</context>
<context>
    <name>InstrumentDots</name>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>P</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>zgubiony</translation>
    </message>
</context>
</TS>
