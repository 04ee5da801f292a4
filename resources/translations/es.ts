<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>Seleccione su cámara:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>ELIJA UN ENTRENAMIENTO:</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>ENTRENAMIENTO LIBRE</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>ELEGIR ENTRENAMIENTO</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>Estos archivos de escenario no se pudieron usar:</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>Estas imágenes de escenario no se muestran:</translation>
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
        <translation>Usuario:</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>¿Seguro que desea apagar el PC/la estación?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>Va a entrar en el modo de pantalla completa. 
 Para detener el entrenamiento, haga clic o toque la pantalla. 
 ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>¿Desea finalizar el entrenamiento y detener la grabación?</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>¿Desea eliminar el vídeo de este entrenamiento?</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>El tiempo de entrenamiento ha terminado.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>¿Desea poner a cero su tiempo total de entrenamiento?</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDialog</name>
    <message>
        <source>Welcome to KORVEX application. First, please select preferred display language</source>
        <translation>Bienvenido a la aplicación KORVEX. En primer lugar, seleccione el idioma de la interfaz</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>La configuración de la estación estaba dañada: se ha guardado como %1 y la estación se vuelve a configurar. Primero, seleccione el idioma de visualización preferido</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>CARGANDO...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>PIN de usuario:</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>INVITADO</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ENTRAR</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>CREAR NUEVA 
 CUENTA</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Introduzca su PIN</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Usuario añadido correctamente</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Error: ya existe un usuario con este nombre o PIN</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>Escriba un nombre de usuario</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>Un nombre de usuario no puede empezar por un punto</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>Un nombre de usuario no puede contener / ni \</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>Este nombre de usuario es demasiado largo</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>Este nombre de usuario es demasiado largo para la carpeta de datos</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>No se ha podido guardar el nuevo usuario en la carpeta de datos</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>¿Quién entrena?</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Buscar por nombre</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>Residentes</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Frase de contraseña:</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>Cinco intentos erróneos seguidos: vuelva a intentarlo en %1 s</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Frase de contraseña incorrecta</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>PIN nuevo:</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>Repita el PIN:</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>No hay ningún PIN guardado para este alumno: elija un PIN nuevo de cuatro cifras</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>Elija cuatro cifras</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>Los PIN no coinciden: elija un PIN nuevo de cuatro cifras</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>No se pudo guardar el nuevo PIN en la ubicación de datos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>No se ha podido escribir en la carpeta de datos. Vuelva a instalar la aplicación</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>No se han podido guardar sus datos. El tiempo de entrenamiento y los ajustes cambiados ahora se perderán al cerrar la estación.</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>La estación ya está en ejecución.</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>La ubicación de datos está llena: no se pueden guardar nuevas grabaciones ni resultados. Borre grabaciones antiguas en el Historial para liberar espacio.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>Nuevo entrenamiento</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>CERRAR SESIÓN</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>AJUSTES 
 DE LA CUENTA</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>Versión de la aplicación: </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>Servidor del laboratorio: sincronizado</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>Servidor del laboratorio: pendientes: %1</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>Servidor del laboratorio inaccesible</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>Servidor del laboratorio inaccesible, pendientes: %1</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>Servidor del laboratorio no utilizable, pendientes: %1</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LABORATORIO</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>INICIAR 
ENTRENAMIENTO</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>GRABAR
VÍDEO</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>GRABAR
SONIDO</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>TEMPORIZADOR</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>Quedan menos de 500 MB libres en la ubicación de datos: este entrenamiento no se puede grabar.
¿Entrenar sin grabar?</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>ENTRENAR SIN
GRABAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>Este entrenamiento no se está grabando: no se puede crear el archivo de vídeo.</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>Este entrenamiento no se está grabando: no llega imagen de la cámara.</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>Grabación detenida: la ubicación de datos está llena. Se conserva lo grabado hasta ahora.</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>Grabación detenida: no se puede escribir el archivo de vídeo. Se conserva lo grabado hasta ahora.</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>Este entrenamiento no se está grabando: la grabación anterior todavía se está guardando.</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>Una grabación aún no se ha podido guardar: la ubicación de datos está llena o no se puede escribir. Se conserva y se guardará en cuanto haya espacio; borrar grabaciones antiguas libera espacio.</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Seleccionar entrenamiento</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Tiempo de competencia: %1 s</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Mejor tiempo: %1 s</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Competencia alcanzada</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>Disector</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>Pinza de agarre</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Tijeras</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>Portaagujas</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 de %n aprobado seguido</numerusform>
            <numerusform>%1 de %n aprobados seguidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 de %n aprobado adicional</numerusform>
            <numerusform>%1 de %n aprobados adicionales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>Usuario actual:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>Tiempo total de entrenamiento:</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>A CERO</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTAR</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>REPRODUCIR</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>Elija la carpeta de exportación de vídeos</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>PROGRESO</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>Grabaciones que no se pudieron eliminar: %1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>Exportando grabación %1 de %2
%3 MB de %4 MB</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>Grabaciones exportadas: %1 de %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>La exportación se canceló.</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>No exportadas por otros motivos: %1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>No se pudo exportar el registro de entrenamiento.</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>Se exportó el registro de entrenamiento.</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>Las grabaciones ya están en esta carpeta. Elija otra carpeta para exportarlas.</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>No hay suficiente espacio en el destino</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>El archivo es demasiado grande para el destino</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>El soporte es de solo lectura</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sin permiso</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>El archivo ya no existe</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Error de lectura o escritura</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>Las grabaciones pendientes de finalizar no se exportan: %1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>La grabación está en uso</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>Seleccione la cámara:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance de blancos:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Enfoque:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>Red eléctrica:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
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
        <translation>No se han podido leer los ajustes de cámara guardados: el archivo dañado se conserva como %1 y las cámaras empiezan con sus valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Free training</source>
        <translation>Entrenamiento libre</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarea %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>SUPERADO</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>Pendiente de finalizar</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Tiempo: </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Duración del vídeo: </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>TODAVÍA NO</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>sin confirmar</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>recorrido: %1 m</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Activar cronómetro</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Activar temporizador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>CREATE A NEW USER</source>
        <translation>CREAR UN NUEVO USUARIO</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>Repeat pin:</source>
        <translation>Repetir PIN:</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>Repetir PIN</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>EDITAR DATOS DEL USUARIO</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>PIN actual: </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>Nuevo PIN:</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>¡Los PIN no coinciden!</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>No hay ningún PIN guardado para esta cuenta: elija un PIN nuevo de cuatro cifras</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>VOLUMEN:</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>No se encuentra esta grabación.</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>No se puede reproducir esta grabación. Es posible que el archivo esté dañado o incompleto.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>TRAYECTO</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>Seleccione la carpeta de datos:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Elija la carpeta de grabaciones</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>La ruta de esta ubicación es demasiado larga; elija una más corta.</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>La configuración dañada usaba esta ubicación de datos: sus usuarios y grabaciones se conservan tal como están.</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>Cámara desconectada. Vuelva a conectar la cámara.</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>No se pueden leer las imágenes de la cámara: compruebe la cámara o elija otra en Ajustes.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>Minutos de entrenamiento</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>Leyendo el registro de entrenamiento...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>Tiempo total de entrenamiento puesto a cero el %1 (era %2)</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Entrenamiento por semana</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>Recorrido (m)</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>intento</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>Aún no hay entrenamientos de esta tarea</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Intentos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Racha más larga: %n día seguido</numerusform>
            <numerusform>Racha más larga: %n días seguidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>Desde el %1: %2 en %n sesión</numerusform>
            <numerusform>Desde el %1: %2 en %n sesiones</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>No superado</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Competente desde</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>Marcadores de instrumentos:</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>TOCAR LAS CINTAS</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>CALIBRATE</source>
        <translation>CALIBRAR</translation>
    </message>
    <message>
        <source>%1 mm across the picture</source>
        <translation>%1 mm de ancho de imagen</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>(sin calibrar)</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>No hay ninguna cámara abierta: los colores se guardan para la cámara de la que viene la imagen.</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>Sostenga el instrumento IZQUIERDO en la imagen y toque su cinta de color.</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>Ahora sostenga el instrumento DERECHO en la imagen y toque su cinta de color.</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>Los instrumentos vuelven a buscarse por los colores incorporados: verde a la izquierda, magenta a la derecha.</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>No se puede escribir el archivo de ajustes de la cámara: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>Toque la imagen, en el centro de la cinta de color.</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>No hay color de cinta ahí (demasiado gris u oscuro): toque el centro de la cinta de color.</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>Los colores de las dos cintas quedan guardados para esta cámara.</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>No hay imagen de la cámara: la tarjeta se busca en la imagen de la cámara.</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>Buscando la tarjeta…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>No se encontró la tarjeta: coloque la tarjeta entera plana en el fondo de la caja, en el centro de la imagen y bien iluminada, y toque CALIBRAR de nuevo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>Escala calibrada: la imagen abarca %1 mm del fondo de la caja.</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>Entrenamiento libre</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Uno menos</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Uno más</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>SUPERADO</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>TODAVÍA NO</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>Responda a todas las comprobaciones para ver el resultado.</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>Instrumento izquierdo</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>Instrumento derecho</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1: recorrido un %2 % menor que su media</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1: recorrido %2 veces mayor que su media</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1: movimiento %2 veces más rápido que su media</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1: movimiento un %2 % más lento que su media</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1: inactivo un %2 % menos que su media</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1: inactivo %2 veces más tiempo que su media</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1: fuera de la vista un %2 % menos que su media</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1: fuera de la vista %2 veces más tiempo que su media</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1: movimiento más suave que su media</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1: movimiento menos suave que su media</translation>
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
        <translation>Movimiento de los instrumentos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Recorrido</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>Fuera de la vista</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>media %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>límite %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>No hay entrenamientos anteriores de esta tarea para comparar.</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>No hay entrenamientos libres anteriores para comparar.</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ Distancias según la escala predeterminada: calibre la escala en Ajustes para medirlas.</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>Este resultado aún no se ha podido guardar: la ubicación de datos está llena o no se puede escribir. Se conserva y se guardará en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>Tiempo de competencia: %1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>LISTO registra este aprobado</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>LISTO registra este intento</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Medias de su %n entrenamiento anterior de esta tarea</numerusform>
            <numerusform>Medias de sus %n entrenamientos anteriores de esta tarea</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Medias de su %n entrenamiento libre anterior</numerusform>
            <numerusform>Medias de sus %n entrenamientos libres anteriores</numerusform>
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
        <translation>"%1" contiene elementos en lugar de un valor</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" no es menor que "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>una comprobación de tipo "%1" (se esperaba "yesno" o "count")</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>una comprobación sin texto</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>declarado en %1, no en UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>error al leer los límites del escenario ("%1")</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>contiene un DOCTYPE</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>el id %1 ya lo usa %2</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>su imagen %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>su imagen %1 tiene %2 píxeles, más de 16 megapíxeles</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>su imagen %1 ocupa más de %2 MB</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>su imagen %1 no es una imagen que la estación pueda leer</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>su imagen %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>su elemento raíz no es "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>más de %1 comprobaciones</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>anidado en más de %1 niveles</translation>
    </message>
    <message>
        <source>no "id"</source>
        <translation>falta "id"</translation>
    </message>
    <message>
        <source>no "max_time"</source>
        <translation>falta "max_time"</translation>
    </message>
    <message>
        <source>no "proficiency_time"</source>
        <translation>falta "proficiency_time"</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>no está en UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>no leído (línea %1: %2)</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML mal formado (línea %1: %2)</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>Borrar el PIN</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Borrar el último dígito</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Borrar el último carácter</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Frase de contraseña incorrecta</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Competencia alcanzada</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>%1 de %2 aprobados seguidos</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>%1 de %2 aprobados adicionales</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Intentos: %1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Mejor tiempo: %1 s</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>El laboratorio</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>POR NOMBRE</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>POR ÚLTIMO ENTRENAMIENTO</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>POR PROGRESO</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>EXPORTAR CSV</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>Inactividad más corta</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>Inactividad más larga</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>EXPORTAR INFORME</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>CAMBIAR NOMBRE</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>NUEVO PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>Repita la frase de contraseña</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>Cierre por inactividad: %1 min</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>Cierre por inactividad: nunca</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>NUEVO RESIDENTE:
INSTRUCTORES</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>NUEVO RESIDENTE:
TODOS</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>AJUSTES:
INSTRUCTORES</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>AJUSTES:
TODOS</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>Establezca su frase de contraseña de instructor: al menos %1 caracteres, dos veces</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>Su frase de contraseña de instructor</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>La frase de contraseña necesita al menos %1 caracteres</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>Las dos frases de contraseña no coinciden</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>No se pudo guardar la frase de contraseña en la ubicación de datos</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>Leyendo los registros de entrenamiento...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>sin empezar</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Residente</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>instructor</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>archivado</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>NO ES
INSTRUCTOR</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>HACER
INSTRUCTOR</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>DESARCHIVAR</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARCHIVAR</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>Elija la carpeta del informe</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>Escribiendo el informe de %1...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>No se pudo escribir el informe: %1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>Se escribió el informe: %1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>Elija la carpeta del CSV del laboratorio</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>Escribiendo el CSV del laboratorio...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>No se pudo escribir el CSV: %1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>Se escribió el CSV: %1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>Nuevo nombre de %1</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>Ya existe un residente con este nombre</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>Este nombre no se puede usar</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>Nuevo PIN de %1</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>Un PIN tiene cuatro dígitos</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>No se pudo guardar el nuevo PIN en la ubicación de datos</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 tiene un nuevo PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>No se pudo guardar el cambio en la ubicación de datos</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>¿Eliminar a %1? Se eliminan el registro del residente, %2 grabaciones y el registro de %3 entrenamientos en %4. No se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>No se pudo eliminar a %1</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>Se eliminó a %1</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>Se eliminó a %1; las grabaciones se conservan en %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>Informe de entrenamiento</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Tiempo de competencia: %1 s</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>intentos 1 a %1; segundos; verde: aprobado, rojo: todavía no</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Estación: %1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>Residente: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Periodo: del %1 al %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>Periodo: ningún entrenamiento registrado</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>Entrenamientos registrados: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Aprobados</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Competente desde</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>Recorrido de los instrumentos, primeros y últimos intentos seguidos: %1 m, luego %2 m</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>Nombre del instructor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Residente</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>Subir a %1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB o disco: %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>ELEGIR ESTA CARPETA</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>Tiempo %1 por encima de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>No cumplido: %1</translation>
    </message>
</context>
<context>
    <name>TimerWidget</name>
    <message>
        <source>target %1</source>
        <translation>objetivo %1</translation>
    </message>
    <message>
        <source>cut-off %1</source>
        <translation>límite %1</translation>
    </message>
</context>
<context>
    <name>InstrumentDots</name>
    <message>
        <source>L</source>
        <translation>I</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
</context>
</TS>
