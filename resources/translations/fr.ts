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
</context>
<context>
    <name>DecisionDialog_600x400</name>
    <message>
        <source>Pin:</source>
        <translation>Code PIN :</translation>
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
        <translation>Code PIN :</translation>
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
        <translation>Veuillez saisir votre code PIN</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Utilisateur ajouté avec succès</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Erreur : un utilisateur avec ce nom ou ce code PIN existe déjà</translation>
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
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Sélectionner l’entraînement</translation>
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
        <translation>RAZ</translation>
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
        <translation>DÉFAUT</translation>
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
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>duration: </source>
        <translation>Durée : </translation>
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
        <translation>Code PIN :</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>Répéter le PIN :</translation>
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
        <translation>Répéter le PIN</translation>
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
        <translation>Les codes PIN ne correspondent pas !</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>Code PIN incorrect</translation>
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
        <source>Longest streak: %1 days in a row    Total: %2 in %3 sessions</source>
        <translation>Plus longue série : %1 jours d&apos;affilée    Total : %2 en %3 séances</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Entraînement par semaine</translation>
    </message>
    <message>
        <source>Sessions per week</source>
        <translation>Séances par semaine</translation>
    </message>
</context>
</TS>
