<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>Sélectionnez votre caméra :</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>CHOISIR UN ENTRAÎNEMENT :</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>ENTRAÎNEMENT LIBRE</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>CHOISIR UN ENTRAÎNEMENT</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>Ces fichiers de scénario n'ont pas pu être utilisés :</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>Ces images de scénario ne sont pas affichées :</translation>
    </message>
</context>
<context>
    <name>DecisionDialog_600x400</name>
    <message>
        <source>Pin:</source>
        <translation>PIN :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Identifiant :</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>Voulez-vous vraiment éteindre le PC/la station ?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>Vous allez passer en mode plein écran. 
 Pour arrêter l’entraînement, cliquez ou appuyez simplement sur l’écran. 
 Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>Voulez-vous terminer l’entraînement et arrêter l’enregistrement ?</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>Voulez-vous supprimer la vidéo de cet entraînement ?</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>Le temps d’entraînement est écoulé.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>Voulez-vous remettre à zéro votre temps d&apos;entraînement total ?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>Bienvenue dans l’application KORVEX. Veuillez d’abord choisir la langue d’affichage</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>Les réglages de la station étaient endommagés : ils sont conservés sous %1 et la station est reconfigurée. Choisissez d&apos;abord la langue d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>CHARGEMENT...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>PIN :</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>INVITÉ</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>CRÉER UN 
 COMPTE</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Veuillez saisir votre PIN</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>PIN incorrect</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Utilisateur ajouté avec succès</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Erreur : un utilisateur avec ce nom ou ce PIN existe déjà</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>Veuillez saisir un nom d’utilisateur</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>Un nom d’utilisateur ne peut pas commencer par un point</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>Un nom d’utilisateur ne peut pas contenir / ou \</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>Ce nom d’utilisateur est trop long</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>Ce nom d’utilisateur est trop long pour le dossier des données</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>Le nouvel utilisateur n’a pas pu être enregistré dans le dossier des données</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>Qui s&apos;entraîne ?</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Rechercher par nom</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>CLAVIER</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>Stagiaires</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Phrase secrète :</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>Cinq essais erronés de suite : réessayez dans %1 s</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Phrase secrète incorrecte</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>Nouveau PIN :</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>Répétez le PIN :</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>Aucun PIN n&apos;est enregistré pour ce stagiaire : choisissez un nouveau PIN à quatre chiffres</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>Veuillez choisir quatre chiffres</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>Les PIN diffèrent : choisissez un nouveau PIN à quatre chiffres</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Le nouveau PIN n&apos;a pas pu être enregistré dans l&apos;emplacement des données</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>Impossible d’écrire dans le dossier des données. Veuillez réinstaller l’application</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>Vos données n’ont pas pu être enregistrées. Le temps d’entraînement et les réglages modifiés maintenant seront perdus à la fermeture de la station.</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>La station est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>L&apos;emplacement des données est plein : les nouveaux enregistrements et résultats ne peuvent pas être sauvegardés. Supprimez d&apos;anciens enregistrements dans l&apos;Historique pour libérer de la place.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>Nouvel entraînement</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>DÉCONNEXION</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>PARAMÈTRES 
 DU COMPTE</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>Version de l’application : </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>Serveur du labo : synchronisé</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>Serveur du labo : en attente : %1</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>Serveur du labo injoignable</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>Serveur du labo injoignable, en attente : %1</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>Serveur du labo inutilisable, en attente : %1</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LABO</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>DÉMARRER 
L’ENTRAÎNEMENT</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>ENREGISTRER
LA VIDÉO</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>ENREGISTRER
LE SON</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>CHRONOMÉTRAGE</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>Moins de 500 Mo sont libres à l'emplacement des données : cet entraînement ne peut pas être enregistré.
S'entraîner sans enregistrer ?</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>S'ENTRAÎNER SANS
ENREGISTRER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>Cet entraînement n'est pas enregistré : le fichier vidéo ne peut pas être créé.</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>Cet entraînement n'est pas enregistré : aucune image ne vient de la caméra.</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>Enregistrement arrêté : l'emplacement des données est plein. La partie déjà enregistrée est conservée.</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>Enregistrement arrêté : le fichier vidéo ne peut pas être écrit. La partie déjà enregistrée est conservée.</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>Cet entraînement n'est pas enregistré : l'enregistrement précédent est encore en cours de sauvegarde.</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>Un enregistrement n'a pas encore pu être sauvegardé : l'emplacement des données est plein ou protégé en écriture. Il est conservé et sera sauvegardé dès qu'il y aura de la place ; supprimer d'anciens enregistrements libère de la place.</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Sélectionner l’entraînement</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Temps de maîtrise : %1 s</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Meilleur temps : %1 s</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Maîtrise atteinte</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>Dissecteur</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>Pince à préhension</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Ciseaux</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>Porte-aiguille</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 sur %n réussite d&apos;affilée</numerusform>
            <numerusform>%1 sur %n réussites d&apos;affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 sur %n réussite supplémentaire</numerusform>
            <numerusform>%1 sur %n réussites supplémentaires</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>Utilisateur actuel :</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>Temps d’entraînement total :</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>À ZÉRO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>LIRE</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>Choisir le dossier d’exportation des vidéos</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>PROGRÈS</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>Enregistrements qui n&apos;ont pas pu être supprimés : %1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>Exportation de l&apos;enregistrement %1 sur %2
%3 Mo sur %4 Mo</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>Enregistrements exportés : %1 sur %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>Non exportés pour d&apos;autres raisons : %1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>Le journal d&apos;entraînement n&apos;a pas pu être exporté.</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>Le journal d&apos;entraînement a été exporté.</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>Les enregistrements sont déjà dans ce dossier. Choisissez un autre dossier pour les exporter.</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>Espace insuffisant sur la destination</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>Le fichier est trop volumineux pour la destination</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>Le support est en lecture seule</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>Le fichier n&apos;existe plus</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Erreur de lecture ou d&apos;écriture</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>Les enregistrements en attente de finalisation ne sont pas exportés : %1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>L&apos;enregistrement est en cours d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>Sélectionner la caméra :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance des blancs :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Mise au point :</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>Secteur :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Les réglages de caméra enregistrés n&apos;ont pas pu être lus : le fichier endommagé est conservé sous %1 et les caméras repartent de leurs valeurs par défaut.</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>Entraînement libre</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Exercice %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>En attente de finalisation</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Temps : </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Durée de la vidéo : </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>PAS ENCORE</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>non confirmé</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>trajet : %1 m</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Activer le chronomètre</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Activer le minuteur</translation>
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
        <translation>CRÉER UN NOUVEL UTILISATEUR</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN :</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>Confirmer le PIN :</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>Confirmer le PIN</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>MODIFIER LES DONNÉES UTILISATEUR</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>PIN actuel : </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>Nouveau PIN :</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>Les PIN ne correspondent pas !</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>PIN incorrect</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>Aucun PIN n&apos;est enregistré pour ce compte : choisissez un nouveau PIN à quatre chiffres</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>VOLUME :</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>Cet enregistrement est introuvable.</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>Impossible de lire cet enregistrement. Le fichier est peut-être endommagé ou incomplet.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>TRAJET</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>Sélectionnez le dossier des données :</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Choisir le dossier des enregistrements</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>Le chemin de cet emplacement est trop long ; choisissez-en un plus court.</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>Les réglages endommagés utilisaient cet emplacement de données : ses utilisateurs et enregistrements restent tels quels.</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>Caméra déconnectée. Rebranchez la caméra.</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>Les images de la caméra sont illisibles : vérifiez la caméra ou choisissez-en une autre dans les Paramètres.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>Minutes d&apos;entraînement</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>Lecture du journal d&apos;entraînement...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>Temps d’entraînement total remis à zéro le %1 (il était de %2)</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Entraînement par semaine</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>Trajet (m)</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>essai</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>Aucun entraînement de cet exercice pour l&apos;instant</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Essais : %1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Plus longue série : %n jour d&apos;affilée</numerusform>
            <numerusform>Plus longue série : %n jours d&apos;affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>Depuis le %1 : %2 en %n séance</numerusform>
            <numerusform>Depuis le %1 : %2 en %n séances</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Non réussi</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Maîtrise depuis le</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>Marqueurs des instruments :</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>TOUCHER LES BANDES</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>CALIBRER</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>%1 mm de largeur d&apos;image</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>(non calibrée)</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>Aucune caméra n&apos;est ouverte : les couleurs sont gardées pour la caméra d&apos;où vient l&apos;image.</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>Tenez l&apos;instrument GAUCHE dans l&apos;image et touchez sa bande colorée.</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>Tenez maintenant l&apos;instrument DROIT dans l&apos;image et touchez sa bande colorée.</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>Les instruments sont de nouveau cherchés par les couleurs d&apos;origine : vert à gauche, magenta à droite.</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>Le fichier des réglages de la caméra ne peut pas être écrit : rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>Touchez l&apos;image, au milieu de la bande colorée.</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>Pas de couleur de bande ici (trop gris ou trop sombre) : touchez le milieu de la bande colorée.</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>Les couleurs des deux bandes sont gardées pour cette caméra.</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>Pas d&apos;image de la caméra : la carte est cherchée dans l&apos;image de la caméra.</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>Recherche de la carte…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>La carte n&apos;a pas été trouvée : posez la carte entière à plat au fond de la boîte, au milieu de l&apos;image et bien éclairée, puis touchez de nouveau CALIBRER. Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>Échelle calibrée : l&apos;image couvre %1 mm du fond de la boîte.</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>Entraînement libre</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Un de moins</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Un de plus</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>RÉUSSI</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>PAS ENCORE</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>Répondez à chaque contrôle pour voir le verdict.</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>Instrument gauche</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>Instrument droit</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1 : trajet %2 % plus court que votre moyenne</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1 : trajet %2 fois plus long que votre moyenne</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1 : mouvement %2 fois plus rapide que votre moyenne</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1 : mouvement %2 % plus lent que votre moyenne</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1 : immobile %2 % de moins que votre moyenne</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1 : immobile %2 fois plus longtemps que votre moyenne</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1 : hors du champ %2 % de moins que votre moyenne</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1 : hors du champ %2 fois plus longtemps que votre moyenne</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1 : mouvement plus fluide que votre moyenne</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1 : mouvement moins fluide que votre moyenne</translation>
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
        <translation>Mouvement des instruments</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Trajet</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Immobile</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>Hors du champ</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Fluidité</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>Mouvements</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>moyenne %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>limite %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>Aucun entraînement précédent de cet exercice pour comparer.</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>Aucun entraînement libre précédent pour comparer.</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ Distances selon l&apos;échelle par défaut : étalonnez l&apos;échelle dans les Paramètres pour les mesurer.</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>Ce résultat n&apos;a pas encore pu être sauvegardé : l&apos;emplacement des données est plein ou protégé en écriture. Il est conservé et sera sauvegardé dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>Temps de maîtrise : %1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>TERMINÉ enregistre cette réussite</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>TERMINÉ enregistre cette tentative</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Moyennes de votre %n entraînement précédent de cet exercice</numerusform>
            <numerusform>Moyennes de vos %n entraînements précédents de cet exercice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Moyennes de votre %n entraînement libre précédent</numerusform>
            <numerusform>Moyennes de vos %n entraînements libres précédents</numerusform>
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
        <translation>"%1" contient des éléments au lieu d'une valeur</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" n'est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" n'est pas inférieur à "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>une vérification de type "%1" ("yesno" ou "count" attendu)</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>une vérification sans texte</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>déclaré en %1, pas en UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>erreur de lecture des limites du scénario ("%1")</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>contient un DOCTYPE</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>l'identifiant %1 est déjà pris par %2</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>son image %1 est illisible : %2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>son image %1 fait %2 pixels, plus de 16 mégapixels</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>son image %1 dépasse %2 Mo</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>son image %1 n'est pas une image que le poste sait lire</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>son image %1 n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>son élément racine n'est pas "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>plus de %1 vérifications</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>imbriqué sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>pas de "id"</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>pas de "max_time"</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>pas de "proficiency_time"</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>pas de titre</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>pas en UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>non lu (ligne %1 : %2)</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML mal formé (ligne %1 : %2)</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>Effacer le code PIN</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Effacer le dernier chiffre</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Effacer le dernier caractère</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Phrase secrète incorrecte</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Maîtrise atteinte</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>%1 sur %2 réussites d&apos;affilée</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>%1 sur %2 réussites supplémentaires</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Essais : %1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Meilleur temps : %1 s</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>Le laboratoire</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>PAR NOM</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>PAR DERNIER ENTRAÎNEMENT</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>PAR PROGRÈS</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>EXPORTER CSV</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>Inactivité plus courte</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>Inactivité plus longue</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>EXPORTER LE RAPPORT</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>RENOMMER</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>NOUVEAU PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>Répétez la phrase secrète</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>Déconnexion après inactivité : %1 min</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>Déconnexion après inactivité : jamais</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>NOUVEAU STAGIAIRE :
INSTRUCTEURS</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>NOUVEAU STAGIAIRE :
TOUS</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>RÉGLAGES :
INSTRUCTEURS</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>RÉGLAGES :
TOUS</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>Définissez votre phrase secrète d&apos;instructeur : au moins %1 caractères, deux fois</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>Votre phrase secrète d&apos;instructeur</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>La phrase secrète doit compter au moins %1 caractères</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>Les deux phrases secrètes diffèrent</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>La phrase secrète n&apos;a pas pu être enregistrée dans l&apos;emplacement des données</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>Lecture des journaux d&apos;entraînement...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>pas commencé</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Stagiaire</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>instructeur</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivé</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>PAS
INSTRUCTEUR</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>NOMMER
INSTRUCTEUR</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>DÉSARCHIVER</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIVER</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>Choisissez le dossier du rapport</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>Écriture du rapport de %1...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Le rapport n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>Le rapport a été écrit : %1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>Choisissez le dossier du CSV du laboratoire</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>Écriture du CSV du laboratoire...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>Le CSV n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>Le CSV a été écrit : %1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>Nouveau nom de %1</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>Un stagiaire porte déjà ce nom</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>Ce nom ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>Nouveau PIN de %1</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>Un PIN compte quatre chiffres</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Le nouveau PIN n&apos;a pas pu être enregistré dans l&apos;emplacement des données</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 a un nouveau PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>La modification n&apos;a pas pu être enregistrée dans l&apos;emplacement des données</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>Supprimer %1 ? Cela supprime la fiche du stagiaire, %2 enregistrements et le journal de %3 entraînements dans %4. C&apos;est irréversible.</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>%1 n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 a été supprimé</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>%1 a été supprimé ; les enregistrements restent dans %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>Rapport d&apos;entraînement</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Temps de maîtrise : %1 s</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>essais 1 à %1 ; secondes ; vert : réussi, rouge : pas encore</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Poste : %1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>Stagiaire : %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Période : du %1 au %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>Période : aucun entraînement enregistré</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>Entraînements enregistrés : %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Réussis</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Maîtrise depuis le</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>Trajet des instruments, premiers et derniers essais suivis : %1 m, puis %2 m</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>Nom de l&apos;instructeur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Stagiaire</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>Remonter à %1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB ou disque : %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>CHOISIR CE DOSSIER</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>Temps %1 au-delà de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>Non atteint : %1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>objectif %1</translation>
    </message>
    <message>
        <source>cut-off %1</source>
        <translation>limite %1</translation>
    </message>
</context>
<context>
    <name>InstrumentDots</name>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdu</translation>
    </message>
</context>
</TS>
