<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>Kamera auswählen:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>TRAINING AUSWÄHLEN:</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>FREIES TRAINING</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>TRAINING AUSWÄHLEN</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>Diese Szenariodateien konnten nicht verwendet werden:</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>Diese Szenariobilder werden nicht angezeigt:</translation>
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
        <translation>Benutzername:</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>Möchten Sie den PC/die Station wirklich herunterfahren?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>Sie wechseln jetzt in den Vollbildmodus. 
 Um das Training zu beenden, klicken oder tippen Sie einfach auf den Bildschirm. 
 Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>Möchten Sie das Training beenden und die Aufnahme stoppen?</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>Möchten Sie das Video dieses Trainings löschen?</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>Die Trainingszeit ist abgelaufen.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>Möchten Sie Ihre gesamte Trainingszeit auf null setzen?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>Willkommen bei KORVEX. Bitte wählen Sie zuerst die gewünschte Anzeigesprache</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>Die Einstellungen der Station waren beschädigt: Sie wurden als %1 aufbewahrt, und die Station wird neu eingerichtet. Wählen Sie zuerst die gewünschte Anzeigesprache</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>WIRD GELADEN...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>Benutzer-PIN:</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>GAST</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>NEUES KONTO 
 ERSTELLEN</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Bitte geben Sie Ihre PIN ein</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Benutzer erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Fehler: Ein Benutzer mit diesem Namen oder dieser PIN existiert bereits</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>Ein Benutzername darf nicht mit einem Punkt beginnen</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>Ein Benutzername darf weder / noch \ enthalten</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>Dieser Benutzername ist zu lang</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>Dieser Benutzername ist für den Datenordner zu lang</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>Der neue Benutzer konnte nicht im Datenordner gespeichert werden</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>Wer trainiert?</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Nach Namen suchen</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTATUR</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>Auszubildende</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>Fünf Fehlversuche nacheinander: erneut versuchen in %1 s</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Falsche Passphrase</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>Neue PIN:</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>PIN wiederholen:</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>Für diesen Trainee ist keine PIN gespeichert: Wählen Sie eine neue vierstellige PIN</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>Bitte wählen Sie vier Ziffern</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>Die PINs sind verschieden: Wählen Sie eine neue vierstellige PIN</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Die neue PIN konnte nicht im Datenverzeichnis gespeichert werden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>Schreiben in den Datenordner fehlgeschlagen. Bitte installieren Sie die Anwendung neu</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>Ihre Daten konnten nicht gespeichert werden. Trainingszeit und jetzt geänderte Einstellungen gehen verloren, wenn die Station geschlossen wird.</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>Die Station läuft bereits.</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>Der Speicherort ist voll: neue Aufzeichnungen und Ergebnisse können nicht gespeichert werden. Löschen Sie alte Aufzeichnungen im Trainingsverlauf, um Platz zu schaffen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>Neues Training</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>Trainingsanleitungen</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>Trainingsverlauf</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ABMELDEN</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>KONTO- 
 EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>Anwendungsversion: </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>Laborserver: synchronisiert</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>Laborserver: %1 ausstehend</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>Laborserver nicht erreichbar</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>Laborserver nicht erreichbar: %1 ausstehend</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>Laborserver nicht nutzbar: %1 ausstehend</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LABOR</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>TRAINING 
STARTEN</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>VIDEO
AUFNEHMEN</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>TON
AUFNEHMEN</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>ZEITMESSUNG</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>Am Speicherort sind weniger als 500 MB frei: dieses Training kann nicht aufgezeichnet werden.
Ohne Aufzeichnung trainieren?</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>OHNE
AUFZEICHNUNG</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>Dieses Training wird nicht aufgezeichnet: die Videodatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>Dieses Training wird nicht aufgezeichnet: von der Kamera kommt kein Bild.</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>Aufzeichnung beendet: der Speicherort ist voll. Der bisher aufgezeichnete Teil bleibt erhalten.</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>Aufzeichnung beendet: die Videodatei kann nicht geschrieben werden. Der bisher aufgezeichnete Teil bleibt erhalten.</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>Dieses Training wird nicht aufgezeichnet: die vorige Aufzeichnung wird noch gespeichert.</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>Eine Aufzeichnung konnte noch nicht gespeichert werden: der Speicherort ist voll oder nicht beschreibbar. Sie bleibt erhalten und wird gespeichert, sobald Platz ist; das Löschen alter Aufzeichnungen schafft Platz.</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Training auswählen</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Zielzeit: %1 s</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Bestzeit: %1 s</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Kompetenz erreicht</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>Dissektor</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>Fasszange</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>Nadelhalter</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 von %n in Folge bestanden</numerusform>
            <numerusform>%1 von %n in Folge bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 von %n weiteren bestanden</numerusform>
            <numerusform>%1 von %n weiteren bestanden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>Aktueller Benutzer:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>Gesamte Trainingszeit:</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ABSPIELEN</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>Exportordner für Videos auswählen</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>FORTSCHRITT</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>Aufnahmen, die nicht gelöscht werden konnten: %1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>Aufnahme %1 von %2 wird exportiert
%3 MB von %4 MB</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>Exportierte Aufnahmen: %1 von %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>Aus weiteren Gründen nicht exportiert: %1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>Das Trainingsprotokoll konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>Das Trainingsprotokoll wurde exportiert.</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>Die Aufnahmen liegen bereits in diesem Ordner. Wählen Sie einen anderen Ordner für den Export.</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>Nicht genug Platz auf dem Ziel</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>Die Datei ist zu groß für das Ziel</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>Die Datei existiert nicht mehr</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>Aufnahmen, die auf Fertigstellung warten, werden nicht exportiert: %1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>Die Aufnahme wird gerade verwendet</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>Kamera auswählen:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Weißabgleich:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Fokus:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Schärfe:</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>Netzfrequenz:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>Die gespeicherten Kameraeinstellungen konnten nicht gelesen werden: die beschädigte Datei bleibt als %1 erhalten, und die Kameras beginnen mit ihren Standardwerten.</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>Freies Training</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>Wartet auf Fertigstellung</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Videolänge: </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>NOCH NICHT</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>nicht bestätigt</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>Weg: %1 m</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Stoppuhr aktivieren</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Timer aktivieren</translation>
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
        <translation>NEUEN BENUTZER ANLEGEN</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>PIN wiederholen:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>PIN wiederholen</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>BENUTZERDATEN BEARBEITEN</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>Aktuelle PIN: </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>Neue PIN:</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>Die PINs stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>Falsche PIN</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>Für dieses Konto ist keine PIN gespeichert: Wählen Sie eine neue vierstellige PIN</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>LAUTSTÄRKE:</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>Diese Aufnahme wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>Diese Aufnahme kann nicht abgespielt werden. Die Datei ist möglicherweise beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>Datenordner auswählen:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Aufnahmeordner auswählen</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>Der Pfad dieses Ortes ist zu lang; wählen Sie einen kürzeren.</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>Die beschädigten Einstellungen nutzten diesen Datenort: Seine Benutzer und Aufnahmen bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>Kamera getrennt. Schließen Sie die Kamera wieder an.</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Keine Kamera angeschlossen</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>Die Bilder der Kamera können nicht gelesen werden: Prüfen Sie die Kamera oder wählen Sie in den Einstellungen eine andere.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>Trainingsminuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>Trainingsprotokoll wird gelesen...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>Gesamte Trainingszeit am %1 zurückgesetzt (sie betrug %2)</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Training pro Woche</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>Weg (m)</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>Diese Aufgabe noch nicht trainiert</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Versuche: %1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Längste Serie: %n Tag in Folge</numerusform>
            <numerusform>Längste Serie: %n Tage in Folge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>Seit %1: %2 in %n Training</numerusform>
            <numerusform>Seit %1: %2 in %n Trainings</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Könner seit</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>Instrumentenmarker:</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>BÄNDER ANTIPPEN</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>KALIBRIEREN</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>%1 mm Bildbreite</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>(nicht kalibriert)</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>Keine Kamera ist geöffnet: Die Farben werden für die Kamera gespeichert, von der das Bild kommt.</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>Halten Sie das LINKE Instrument ins Bild und tippen Sie auf sein farbiges Band.</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>Halten Sie jetzt das RECHTE Instrument ins Bild und tippen Sie auf sein farbiges Band.</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>Die Instrumente werden wieder an den eingebauten Farben erkannt: grün links, magenta rechts.</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>Die Kameraeinstellungsdatei kann nicht geschrieben werden: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>Tippen Sie ins Bild, mitten auf das farbige Band.</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>Dort ist keine Bandfarbe (zu grau oder zu dunkel): Tippen Sie mitten auf das farbige Band.</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>Die Farben beider Bänder sind für diese Kamera gespeichert.</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>Kein Kamerabild: Die Karte wird im Bild der Kamera gesucht.</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>Die Karte wird gesucht…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>Die Karte wurde nicht gefunden: Legen Sie die ganze Karte flach auf den Boden der Box, mitten ins Bild und gut beleuchtet, und tippen Sie erneut auf KALIBRIEREN. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>Maßstab kalibriert: Das Bild umfasst %1 mm des Boxbodens.</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>Freies Training</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Eins weniger</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Eins mehr</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>NOCH NICHT</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>Beantworten Sie alle Prüfpunkte, um das Ergebnis zu sehen.</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>Linkes Instrument</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>Rechtes Instrument</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1: Weg %2 % kürzer als Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1: Weg %2-mal so lang wie Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1: %2-mal so schnell wie Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1: %2 % langsamer als Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1: Stillstand %2 % kürzer als Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1: Stillstand %2-mal so lang wie Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1: %2 % kürzer außer Sicht als Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1: %2-mal so lang außer Sicht wie Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1: gleichmäßiger bewegt als Ihr Durchschnitt</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1: weniger gleichmäßig bewegt als Ihr Durchschnitt</translation>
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
        <translation>Bewegung der Instrumente</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>Mittlere Geschwindigkeit</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Stillstand</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>Außer Sicht</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>Bewegungen</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>Durchschnitt %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>Grenze %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>Kein früheres Training dieser Aufgabe zum Vergleich.</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>Kein früheres freies Training zum Vergleich.</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ Strecken nach dem Standardmaßstab: Kalibrieren Sie den Maßstab in den Einstellungen, um sie zu messen.</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>Dieses Ergebnis konnte noch nicht gespeichert werden: der Speicherort ist voll oder nicht beschreibbar. Es bleibt erhalten und wird gespeichert, sobald Platz ist.</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>Zielzeit: %1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>FERTIG speichert dieses Bestehen</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>FERTIG speichert diesen Versuch</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Durchschnitte Ihres %n früheren Trainings dieser Aufgabe</numerusform>
            <numerusform>Durchschnitte Ihrer %n früheren Trainings dieser Aufgabe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Durchschnitte Ihres %n früheren freien Trainings</numerusform>
            <numerusform>Durchschnitte Ihrer %n früheren freien Trainings</numerusform>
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
        <translation>"%1" enthält Elemente statt eines Werts</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" ist nicht kleiner als "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>eine Prüfung vom Typ "%1" (erwartet: "yesno" oder "count")</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>eine Prüfung ohne Text</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>als %1 deklariert, nicht UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>Fehler beim Lesen der Grenzwerte des Szenarios ("%1")</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>enthält eine DOCTYPE-Angabe</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>die ID %1 ist bereits durch %2 belegt</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>sein Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>sein Bild %1 hat %2 Pixel, mehr als 16 Megapixel</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>sein Bild %1 ist größer als %2 MB</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>sein Bild %1 ist kein Bild, das die Station lesen kann</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>sein Bild %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>sein Wurzelelement ist nicht "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>mehr als %1 Prüfungen</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>über %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>kein "id"</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>kein "max_time"</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>kein "proficiency_time"</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>kein Titel</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>nicht UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>nicht gelesen (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>kein wohlgeformtes XML (Zeile %1: %2)</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>über %1 Byte</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>PIN löschen</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Letzte Ziffer löschen</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Letztes Zeichen löschen</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Falsche Passphrase</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Kompetenz erreicht</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>%1 von %2 in Folge bestanden</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>%1 von %2 weiteren bestanden</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Versuche: %1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Bestzeit: %1 s</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Das Labor</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>NACH NAME</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>NACH LETZTEM TRAINING</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>NACH FORTSCHRITT</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>CSV EXPORTIEREN</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>Kürzere Leerlaufzeit</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>Längere Leerlaufzeit</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>BERICHT EXPORTIEREN</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>UMBENENNEN</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>NEUE PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>Passphrase wiederholen</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>Abmelden bei Leerlauf: %1 min</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>Abmelden bei Leerlauf: nie</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>NEUER AZUBI:
AUSBILDER</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>NEUER AZUBI:
ALLE</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>EINSTELLUNGEN:
AUSBILDER</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>EINSTELLUNGEN:
ALLE</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>Legen Sie Ihre Ausbilder-Passphrase fest: mindestens %1 Zeichen, zweimal</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>Ihre Ausbilder-Passphrase</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>Die Passphrase braucht mindestens %1 Zeichen</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>Die beiden Passphrasen unterscheiden sich</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>Die Passphrase konnte nicht im Datenverzeichnis gespeichert werden</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>Trainingsprotokolle werden gelesen...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>nicht begonnen</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Auszubildende(r)</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>Ausbilder</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archiviert</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>KEIN
AUSBILDER</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>ZUM AUSBILDER
MACHEN</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>REAKTIVIEREN</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIVIEREN</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>Ordner für den Bericht wählen</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>Bericht von %1 wird geschrieben...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>Der Bericht wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>Ordner für die CSV-Datei des Labors wählen</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>CSV-Datei des Labors wird geschrieben...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>Die CSV-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>Die CSV-Datei wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>Neuer Name von %1</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>Es gibt bereits jemanden mit diesem Namen</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>Dieser Name kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>Neue PIN von %1</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>Eine PIN hat vier Ziffern</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Die neue PIN konnte nicht im Datenverzeichnis gespeichert werden</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 hat eine neue PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>Die Änderung konnte nicht im Datenverzeichnis gespeichert werden</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>%1 löschen? Gelöscht werden der Datensatz, %2 Aufnahmen und das Trainingsprotokoll mit %3 Trainings in %4. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 wurde gelöscht</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>%1 wurde gelöscht; die Aufnahmen bleiben in %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>Trainingsbericht</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Zielzeit: %1 s</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>Versuche 1 bis %1; Sekunden; grün: bestanden, rot: noch nicht</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Station: %1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>Auszubildende(r): %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Zeitraum: %1 bis %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>Zeitraum: kein Training protokolliert</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>Protokollierte Trainings: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Könner seit</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>Weg der Instrumente, erste und letzte verfolgte Versuche: %1 m, dann %2 m</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>Name des Ausbilders</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Auszubildende(r)</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>Hinauf zu %1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB oder Laufwerk: %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>DIESEN ORDNER WÄHLEN</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>Zeit %1 über %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>Nicht erfüllt: %1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>cut-off %1</source>
        <translation>Abbruch %1</translation>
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
        <translation>R</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
</context>
</TS>
