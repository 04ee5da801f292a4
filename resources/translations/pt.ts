<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>CameraSelectDialog</name>
    <message>
        <source>Select your camera:</source>
        <translation>Selecione a sua câmara:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SEGUINTE</translation>
    </message>
</context>
<context>
    <name>ChooseTrainingForm</name>
    <message>
        <source>CHOOSE TRAINING:</source>
        <translation>ESCOLHA UM TREINO:</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>FREE TRAINING</source>
        <translation>TREINO LIVRE</translation>
    </message>
    <message>
        <source>CHOOSE TRAINING</source>
        <translation>ESCOLHER TREINO</translation>
    </message>
    <message>
        <source>These scenario files could not be used:</source>
        <translation>Estes ficheiros de cenário não puderam ser usados:</translation>
    </message>
    <message>
        <source>These scenario pictures are not shown:</source>
        <translation>Estas imagens de cenário não são mostradas:</translation>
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
        <translation>Utilizador:</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Are you sure you want to shut down PC/station?</source>
        <translation>Tem a certeza de que pretende encerrar o PC/a estação?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>Vai entrar no modo de ecrã inteiro. 
 Para parar o treino, basta clicar ou tocar no ecrã. 
 Pretende continuar?</translation>
    </message>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>Pretende terminar o treino e parar a gravação?</translation>
    </message>
    <message>
        <source>Would you like to delete video of this training?</source>
        <translation>Pretende eliminar o vídeo deste treino?</translation>
    </message>
    <message>
        <source>Time of your training finished.</source>
        <translation>O tempo do seu treino terminou.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Would you like to set your total training time to zero?</source>
        <translation>Deseja zerar o seu tempo total de treino?</translation>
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
        <translation>Bem-vindo à aplicação KORVEX. Para começar, selecione o idioma de apresentação</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SEGUINTE</translation>
    </message>
    <message>
        <source>The station&apos;s settings were damaged: they are kept as %1 and the station is set up again. First, please select preferred display language</source>
        <translation>As configurações da estação estavam danificadas: foram guardadas como %1 e a estação será configurada novamente. Primeiro, selecione o idioma de exibição preferido</translation>
    </message>
</context>
<context>
    <name>LoadingForm</name>
    <message>
        <source>LOADING...</source>
        <translation>A CARREGAR...</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>user pin:</source>
        <translation>PIN do utilizador:</translation>
    </message>
    <message>
        <source>GUEST</source>
        <translation>CONVIDADO</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>ENTRAR</translation>
    </message>
    <message>
        <source>CREATE NEW 
 ACCOUNT</source>
        <translation>CRIAR NOVA 
 CONTA</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Introduza o seu PIN</translation>
    </message>
    <message>
        <source>Incorrect pin</source>
        <translation>PIN incorreto</translation>
    </message>
    <message>
        <source>User added successfully</source>
        <translation>Utilizador adicionado com êxito</translation>
    </message>
    <message>
        <source>Error user with this name or PIN already exists</source>
        <translation>Erro: já existe um utilizador com este nome ou PIN</translation>
    </message>
    <message>
        <source>Please type a user name</source>
        <translation>Escreva um nome de utilizador</translation>
    </message>
    <message>
        <source>A user name cannot start with a dot</source>
        <translation>Um nome de utilizador não pode começar por um ponto</translation>
    </message>
    <message>
        <source>A user name cannot contain / or \</source>
        <translation>Um nome de utilizador não pode conter / nem \</translation>
    </message>
    <message>
        <source>This user name is too long</source>
        <translation>Este nome de utilizador é demasiado longo</translation>
    </message>
    <message>
        <source>This user name is too long for the data location</source>
        <translation>Este nome de utilizador é demasiado longo para a pasta de dados</translation>
    </message>
    <message>
        <source>The new user could not be saved in the data location</source>
        <translation>Não foi possível guardar o novo utilizador na pasta de dados</translation>
    </message>
    <message>
        <source>Who is training?</source>
        <translation>Quem vai treinar?</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Procurar pelo nome</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>Trainees</source>
        <translation>Formandos</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Frase-passe:</translation>
    </message>
    <message>
        <source>Five wrong attempts in a row: try again in %1 s</source>
        <translation>Cinco tentativas erradas seguidas: tente de novo dentro de %1 s</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Frase-passe incorreta</translation>
    </message>
    <message>
        <source>new PIN:</source>
        <translation>Novo PIN:</translation>
    </message>
    <message>
        <source>repeat PIN:</source>
        <translation>Repita o PIN:</translation>
    </message>
    <message>
        <source>No PIN is kept for this trainee: choose a new PIN of four digits</source>
        <translation>Não há PIN guardado para este formando: escolha um novo PIN de quatro algarismos</translation>
    </message>
    <message>
        <source>Please choose four digits</source>
        <translation>Escolha quatro algarismos</translation>
    </message>
    <message>
        <source>The PINs differ: choose a new PIN of four digits</source>
        <translation>Os PIN são diferentes: escolha um novo PIN de quatro algarismos</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Não foi possível guardar o novo PIN na localização dos dados</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to write in data directory. Please reinstall application</source>
        <translation>Não foi possível escrever na pasta de dados. Reinstale a aplicação</translation>
    </message>
    <message>
        <source>Your data could not be saved. Training time and settings changed now will be lost when the station is closed.</source>
        <translation>Não foi possível guardar os seus dados. O tempo de treino e as definições alteradas agora perder-se-ão quando a estação for fechada.</translation>
    </message>
    <message>
        <source>The station is already running.</source>
        <translation>A estação já está em execução.</translation>
    </message>
    <message>
        <source>The data location is full: new recordings and results cannot be saved. Delete old recordings in Training History to make room.</source>
        <translation>O local dos dados está cheio: não é possível guardar novas gravações nem resultados. Apague gravações antigas no Histórico de treinos para libertar espaço.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Training</source>
        <translation>Novo treino</translation>
    </message>
    <message>
        <source>Training Tutorials</source>
        <translation>Tutoriais de treino</translation>
    </message>
    <message>
        <source>Training History</source>
        <translation>Histórico de treinos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>TERMINAR SESSÃO</translation>
    </message>
    <message>
        <source>ACCOUNT 
 SETTINGS</source>
        <translation>DEFINIÇÕES 
 DA CONTA</translation>
    </message>
    <message>
        <source>Application version: </source>
        <translation>Versão da aplicação: </translation>
    </message>
    <message>
        <source>Lab server: synced</source>
        <translation>Servidor do laboratório: sincronizado</translation>
    </message>
    <message>
        <source>Lab server: %1 waiting</source>
        <translation>Servidor do laboratório: pendentes: %1</translation>
    </message>
    <message>
        <source>Lab server unreachable</source>
        <translation>Servidor do laboratório inacessível</translation>
    </message>
    <message>
        <source>Lab server unreachable: %1 waiting</source>
        <translation>Servidor do laboratório inacessível, pendentes: %1</translation>
    </message>
    <message>
        <source>Lab server not usable: %1 waiting</source>
        <translation>Servidor do laboratório não utilizável, pendentes: %1</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LABORATÓRIO</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>RETURN</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>START 
TRAINING</source>
        <translation>INICIAR 
TREINO</translation>
    </message>
    <message>
        <source>RECORD
VIDEO</source>
        <translation>GRAVAR
VÍDEO</translation>
    </message>
    <message>
        <source>RECORD
SOUND</source>
        <translation>GRAVAR
SOM</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>TEMPORIZADOR</translation>
    </message>
    <message>
        <source>Less than 500 MB is free in the data location: this training cannot be recorded.
Train without recording?</source>
        <translation>Há menos de 500 MB livres no local dos dados: este treino não pode ser gravado.
Treinar sem gravar?</translation>
    </message>
    <message>
        <source>TRAIN WITHOUT
RECORDING</source>
        <translation>TREINAR SEM
GRAVAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>This training is not being recorded: the video file cannot be created.</source>
        <translation>Este treino não está a ser gravado: não é possível criar o ficheiro de vídeo.</translation>
    </message>
    <message>
        <source>This training is not being recorded: no picture comes from the camera.</source>
        <translation>Este treino não está a ser gravado: não chega imagem da câmara.</translation>
    </message>
    <message>
        <source>Recording stopped: the data location is full. The part recorded so far is kept.</source>
        <translation>Gravação parada: o local dos dados está cheio. A parte gravada até agora é mantida.</translation>
    </message>
    <message>
        <source>Recording stopped: the video file cannot be written. The part recorded so far is kept.</source>
        <translation>Gravação parada: não é possível escrever o ficheiro de vídeo. A parte gravada até agora é mantida.</translation>
    </message>
    <message>
        <source>This training is not being recorded: the previous recording is still being saved.</source>
        <translation>Este treino não está a ser gravado: a gravação anterior ainda está a ser guardada.</translation>
    </message>
    <message>
        <source>A recording could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room; deleting old recordings makes room.</source>
        <translation>Ainda não foi possível guardar uma gravação: o local dos dados está cheio ou não pode ser escrito. A gravação é mantida e será guardada assim que houver espaço; apagar gravações antigas liberta espaço.</translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message>
        <source>Select training</source>
        <translation>Selecionar treino</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Tempo de proficiência: %1 s</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Melhor tempo: %1 s</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Proficiência alcançada</translation>
    </message>
    <message>
        <source>Dissector</source>
        <translation>Dissetor</translation>
    </message>
    <message>
        <source>Grasper</source>
        <translation>Pinça de preensão</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Tesoura</translation>
    </message>
    <message>
        <source>Needle holder</source>
        <translation>Porta-agulhas</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 de %n aprovação seguida</numerusform>
            <numerusform>%1 de %n aprovações seguidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 de %n aprovação adicional</numerusform>
            <numerusform>%1 de %n aprovações adicionais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Current user:</source>
        <translation>Utilizador atual:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Total training time:</source>
        <translation>Tempo total de treino:</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REPOR</translation>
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
        <translation>REPRODUZIR</translation>
    </message>
    <message>
        <source>Choose video export directory</source>
        <translation>Escolha a pasta de exportação dos vídeos</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>PROGRESSO</translation>
    </message>
    <message>
        <source>Recordings that could not be deleted: %1</source>
        <translation>Gravações que não puderam ser eliminadas: %1</translation>
    </message>
    <message>
        <source>Exporting recording %1 of %2
%3 MB of %4 MB</source>
        <translation>A exportar gravação %1 de %2
%3 MB de %4 MB</translation>
    </message>
    <message>
        <source>Recordings exported: %1 of %2</source>
        <translation>Gravações exportadas: %1 de %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Not exported for other reasons: %1</source>
        <translation>Não exportadas por outros motivos: %1</translation>
    </message>
    <message>
        <source>The training log could not be exported.</source>
        <translation>Não foi possível exportar o registo de treino.</translation>
    </message>
    <message>
        <source>The training log was exported.</source>
        <translation>O registo de treino foi exportado.</translation>
    </message>
    <message>
        <source>The recordings are already in this folder. Choose another folder to export them to.</source>
        <translation>As gravações já estão nesta pasta. Escolha outra pasta para as exportar.</translation>
    </message>
    <message>
        <source>Not enough space on the target</source>
        <translation>Espaço insuficiente no destino</translation>
    </message>
    <message>
        <source>The file is too large for the target</source>
        <translation>O ficheiro é demasiado grande para o destino</translation>
    </message>
    <message>
        <source>The medium is read-only</source>
        <translation>O suporte é só de leitura</translation>
    </message>
    <message>
        <source>No permission</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>The file no longer exists</source>
        <translation>O ficheiro já não existe</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Erro de leitura ou escrita</translation>
    </message>
    <message>
        <source>Recordings waiting to be finished are not exported: %1</source>
        <translation>Gravações à espera de conclusão não são exportadas: %1</translation>
    </message>
    <message>
        <source>The recording is in use</source>
        <translation>A gravação está em uso</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Select Camera:</source>
        <translation>Selecione a câmara:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturação:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Equilíbrio de brancos:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposição:</translation>
    </message>
    <message>
        <source>Focus:</source>
        <translation>Foco:</translation>
    </message>
    <message>
        <source>Sharpness:</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>Power line:</source>
        <translation>Rede elétrica:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Não foi possível ler as definições de câmara guardadas: o ficheiro danificado é mantido como %1 e as câmaras começam com os valores predefinidos.</translation>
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
        <translation>Treino livre</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarefa %1</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>Waiting to be finished</source>
        <translation>À espera de ser concluída</translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Tempo: </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Duração do vídeo: </translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>AINDA NÃO</translation>
    </message>
    <message>
        <source>not confirmed</source>
        <translation>não confirmado</translation>
    </message>
    <message>
        <source>path: %1 m</source>
        <translation>percurso: %1 m</translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Ativar cronómetro</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Ativar temporizador</translation>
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
        <translation>CRIAR NOVO UTILIZADOR</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Utilizador:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>Repetir PIN</translation>
    </message>
    <message>
        <source>EDIT USER DATA</source>
        <translation>EDITAR DADOS DO UTILIZADOR</translation>
    </message>
    <message>
        <source>Current Pin: </source>
        <translation>PIN atual: </translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>Novo PIN:</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>Os PIN não coincidem!</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>PIN incorreto</translation>
    </message>
    <message>
        <source>No PIN is kept for this account: choose a new PIN of four digits</source>
        <translation>Não há PIN guardado para esta conta: escolha um novo PIN de quatro algarismos</translation>
    </message>
</context>
<context>
    <name>VideoPlayer</name>
    <message>
        <source>RETURN</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>VOLUME:</source>
        <translation>VOLUME:</translation>
    </message>
    <message>
        <source>This recording cannot be found.</source>
        <translation>Não foi possível encontrar esta gravação.</translation>
    </message>
    <message>
        <source>This recording cannot be played. The file may be damaged or incomplete.</source>
        <translation>Não é possível reproduzir esta gravação. O ficheiro pode estar danificado ou incompleto.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>TRAJETO</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Select data directory:</source>
        <translation>Selecione a pasta de dados:</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SEGUINTE</translation>
    </message>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Escolha a pasta de gravações</translation>
    </message>
    <message>
        <source>This location&apos;s path is too long; choose a shorter one.</source>
        <translation>O caminho deste local é demasiado longo; escolha um mais curto.</translation>
    </message>
    <message>
        <source>The damaged settings used this data location: its users and recordings stay as they are.</source>
        <translation>As configurações danificadas usavam este local de dados: os seus utilizadores e gravações ficam como estão.</translation>
    </message>
</context>
<context>
    <name>VideoWidget</name>
    <message>
        <source>Camera disconnected. Reconnect the camera.</source>
        <translation>Câmara desligada. Volte a ligar a câmara.</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nenhuma câmara ligada</translation>
    </message>
    <message>
        <source>The camera's pictures cannot be read: check the camera, or choose another one in Settings.</source>
        <translation>Não é possível ler as imagens da câmara: verifique a câmara ou escolha outra nas Definições.</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>Minutes of training</source>
        <translation>Minutos de treino</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Reading the training log...</source>
        <translation>A ler o registo de treino...</translation>
    </message>
    <message>
        <source>Total training time reset on %1 (it was %2)</source>
        <translation>Tempo total de treino reposto a zero em %1 (era %2)</translation>
    </message>
    <message>
        <source>Training per week</source>
        <translation>Treino por semana</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Path (m)</source>
        <translation>Percurso (m)</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>tentativa</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>No training of this task yet</source>
        <translation>Ainda sem treinos desta tarefa</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Tentativas: %1</translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Maior sequência: %n dia seguido</numerusform>
            <numerusform>Maior sequência: %n dias seguidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>Desde %1: %2 em %n sessão</numerusform>
            <numerusform>Desde %1: %2 em %n sessões</numerusform>
        </translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Não aprovado</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Proficiente desde</translation>
    </message>
</context>
<context>
    <name>InstrumentSettings</name>
    <message>
        <source>Instrument markers:</source>
        <translation>Marcadores dos instrumentos:</translation>
    </message>
    <message>
        <source>TAP THE BANDS</source>
        <translation>TOCAR NAS FITAS</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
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
        <translation>%1 mm de largura da imagem</translation>
    </message>
    <message>
        <source>(not calibrated)</source>
        <translation>(não calibrada)</translation>
    </message>
    <message>
        <source>No camera is open: the colours are kept for the camera the picture comes from.</source>
        <translation>Nenhuma câmara está aberta: as cores são guardadas para a câmara de onde vem a imagem.</translation>
    </message>
    <message>
        <source>Hold the LEFT instrument in the picture and tap its coloured band.</source>
        <translation>Segure o instrumento ESQUERDO na imagem e toque na sua fita colorida.</translation>
    </message>
    <message>
        <source>Now hold the RIGHT instrument in the picture and tap its coloured band.</source>
        <translation>Agora segure o instrumento DIREITO na imagem e toque na sua fita colorida.</translation>
    </message>
    <message>
        <source>The instruments are looked for by the built-in colours again: green on the left, magenta on the right.</source>
        <translation>Os instrumentos voltam a ser procurados pelas cores de origem: verde à esquerda, magenta à direita.</translation>
    </message>
    <message>
        <source>The camera settings file cannot be written: nothing was changed.</source>
        <translation>Não é possível gravar o ficheiro de definições da câmara: nada foi alterado.</translation>
    </message>
    <message>
        <source>Tap on the picture, in the middle of the coloured band.</source>
        <translation>Toque na imagem, no meio da fita colorida.</translation>
    </message>
    <message>
        <source>No band colour there (too grey or too dark): tap the middle of the coloured band.</source>
        <translation>Não há cor de fita aí (demasiado cinzento ou escuro): toque no meio da fita colorida.</translation>
    </message>
    <message>
        <source>The colours of both bands are kept for this camera.</source>
        <translation>As cores das duas fitas ficam guardadas para esta câmara.</translation>
    </message>
    <message>
        <source>No camera picture: the card is looked for in the camera&apos;s picture.</source>
        <translation>Sem imagem da câmara: o cartão é procurado na imagem da câmara.</translation>
    </message>
    <message>
        <source>Looking for the card…</source>
        <translation>A procurar o cartão…</translation>
    </message>
    <message>
        <source>The card was not found: lay the whole card flat on the floor of the box, in the middle of the picture and well lit, then tap CALIBRATE again. Nothing was changed.</source>
        <translation>O cartão não foi encontrado: coloque o cartão inteiro plano no fundo da caixa, no meio da imagem e bem iluminado, e toque de novo em CALIBRAR. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Scale calibrated: the picture spans %1 mm of the box floor.</source>
        <translation>Escala calibrada: a imagem abrange %1 mm do fundo da caixa.</translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message>
        <source>Free training</source>
        <translation>Treino livre</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>One fewer</source>
        <translation>Menos um</translation>
    </message>
    <message>
        <source>One more</source>
        <translation>Mais um</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>NOT YET</source>
        <translation>AINDA NÃO</translation>
    </message>
    <message>
        <source>Answer every check to see the verdict.</source>
        <translation>Responda a todas as verificações para ver o resultado.</translation>
    </message>
    <message>
        <source>Left instrument</source>
        <translation>Instrumento esquerdo</translation>
    </message>
    <message>
        <source>Right instrument</source>
        <translation>Instrumento direito</translation>
    </message>
    <message>
        <source>%1 travelled %2 % less than your average</source>
        <translation>%1: percurso %2 % menor do que a sua média</translation>
    </message>
    <message>
        <source>%1 travelled %2 times as far as your average</source>
        <translation>%1: percurso %2 vezes maior do que a sua média</translation>
    </message>
    <message>
        <source>%1 moved %2 times as fast as your average</source>
        <translation>%1: movimento %2 vezes mais rápido do que a sua média</translation>
    </message>
    <message>
        <source>%1 moved %2 % slower than your average</source>
        <translation>%1: movimento %2 % mais lento do que a sua média</translation>
    </message>
    <message>
        <source>%1 idle %2 % less than your average</source>
        <translation>%1: parado %2 % menos do que a sua média</translation>
    </message>
    <message>
        <source>%1 idle %2 times as long as your average</source>
        <translation>%1: parado %2 vezes mais tempo do que a sua média</translation>
    </message>
    <message>
        <source>%1 out of view %2 % less than your average</source>
        <translation>%1: fora de vista %2 % menos do que a sua média</translation>
    </message>
    <message>
        <source>%1 out of view %2 times as long as your average</source>
        <translation>%1: fora de vista %2 vezes mais tempo do que a sua média</translation>
    </message>
    <message>
        <source>%1 moved more smoothly than your average</source>
        <translation>%1: movimento mais suave do que a sua média</translation>
    </message>
    <message>
        <source>%1 moved less smoothly than your average</source>
        <translation>%1: movimento menos suave do que a sua média</translation>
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
        <translation>Movimento dos instrumentos</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percurso</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <translation>Velocidade média</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Out of view</source>
        <translation>Fora de vista</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Movements</source>
        <translation>Movimentos</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>média %1</translation>
    </message>
    <message>
        <source>limit %1</source>
        <translation>limite %1</translation>
    </message>
    <message>
        <source>No earlier training of this task to compare with.</source>
        <translation>Não há treinos anteriores desta tarefa para comparar.</translation>
    </message>
    <message>
        <source>No earlier free training to compare with.</source>
        <translation>Não há treinos livres anteriores para comparar.</translation>
    </message>
    <message>
        <source>≈ Distances from the default scale: calibrate the scale in Settings to measure them.</source>
        <translation>≈ Distâncias pela escala predefinida: calibre a escala nas Definições para as medir.</translation>
    </message>
    <message>
        <source>This result could not be saved yet: the data location is full or cannot be written. It is kept and will be saved as soon as there is room.</source>
        <translation>Ainda não foi possível guardar este resultado: o local dos dados está cheio ou não pode ser escrito. O resultado é mantido e será guardado assim que houver espaço.</translation>
    </message>
    <message>
        <source>Proficiency time: %1</source>
        <translation>Tempo de proficiência: %1</translation>
    </message>
    <message>
        <source>DONE records this pass</source>
        <translation>CONCLUÍDO regista esta aprovação</translation>
    </message>
    <message>
        <source>DONE records this attempt</source>
        <translation>CONCLUÍDO regista esta tentativa</translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Médias do seu %n treino anterior desta tarefa</numerusform>
            <numerusform>Médias dos seus %n treinos anteriores desta tarefa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Médias do seu %n treino livre anterior</numerusform>
            <numerusform>Médias dos seus %n treinos livres anteriores</numerusform>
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
        <translation>"%1" contém elementos em vez de um valor</translation>
    </message>
    <message>
        <source>"%1" is not a whole number from %2 to %3</source>
        <translation>"%1" não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>"proficiency_time" is not below "max_time"</source>
        <translation>"proficiency_time" não é inferior a "max_time"</translation>
    </message>
    <message>
        <source>a check of type "%1" ("yesno" or "count" expected)</source>
        <translation>uma verificação do tipo "%1" (esperado "yesno" ou "count")</translation>
    </message>
    <message>
        <source>a check without a text</source>
        <translation>uma verificação sem texto</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>declared in %1, not UTF-8</source>
        <translation>declarado em %1, não em UTF-8</translation>
    </message>
    <message>
        <source>error when parsing offline scenario limits ("%1")</source>
        <translation>erro ao ler os limites do cenário ("%1")</translation>
    </message>
    <message>
        <source>holds a DOCTYPE</source>
        <translation>contém um DOCTYPE</translation>
    </message>
    <message>
        <source>id %1 is taken by %2</source>
        <translation>o id %1 já é usado por %2</translation>
    </message>
    <message>
        <source>its picture %1 cannot be read: %2</source>
        <translation>a sua imagem %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>its picture %1 has %2 pixels, more than 16 megapixels</source>
        <translation>a sua imagem %1 tem %2 píxeis, mais de 16 megapíxeis</translation>
    </message>
    <message>
        <source>its picture %1 is larger than %2 MB</source>
        <translation>a sua imagem %1 tem mais de %2 MB</translation>
    </message>
    <message>
        <source>its picture %1 is not a picture the station can read</source>
        <translation>a sua imagem %1 não é uma imagem que a estação consiga ler</translation>
    </message>
    <message>
        <source>its picture %1 is not a regular file</source>
        <translation>a sua imagem %1 não é um ficheiro normal</translation>
    </message>
    <message>
        <source>its root element is not "scenario"</source>
        <translation>o seu elemento raiz não é "scenario"</translation>
    </message>
    <message>
        <source>more than %1 checks</source>
        <translation>mais de %1 verificações</translation>
    </message>
    <message>
        <source>nested over %1 levels</source>
        <translation>aninhado em mais de %1 níveis</translation>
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
        <translation>sem título</translation>
    </message>
    <message>
        <source>not UTF-8</source>
        <translation>não está em UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>not read (line %1: %2)</source>
        <translation>não lido (linha %1: %2)</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML mal formado (linha %1: %2)</translation>
    </message>
    <message>
        <source>over %1 bytes</source>
        <translation>mais de %1 bytes</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Clear the PIN</source>
        <translation>Apagar o PIN</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>Apagar o último dígito</translation>
    </message>
</context>
<context>
    <name>OnScreenKeyboard</name>
    <message>
        <source>Capitals</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Delete the last character</source>
        <translation>Apagar o último carácter</translation>
    </message>
</context>
<context>
    <name>LabForm</name>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message>
        <source>Incorrect passphrase</source>
        <translation>Frase-passe incorreta</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Proficiência alcançada</translation>
    </message>
    <message>
        <source>%1 of %2 passes in a row</source>
        <translation>%1 de %2 aprovações seguidas</translation>
    </message>
    <message>
        <source>%1 of %2 further passes</source>
        <translation>%1 de %2 aprovações adicionais</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Tentativas: %1</translation>
    </message>
    <message>
        <source>Best time: %1 s</source>
        <translation>Melhor tempo: %1 s</translation>
    </message>
    <message>
        <source>The lab</source>
        <translation>O laboratório</translation>
    </message>
    <message>
        <source>BY NAME</source>
        <translation>POR NOME</translation>
    </message>
    <message>
        <source>BY LAST TRAINING</source>
        <translation>POR ÚLTIMO TREINO</translation>
    </message>
    <message>
        <source>BY PROGRESS</source>
        <translation>POR PROGRESSO</translation>
    </message>
    <message>
        <source>EXPORT CSV</source>
        <translation>EXPORTAR CSV</translation>
    </message>
    <message>
        <source>Shorter idle time</source>
        <translation>Inatividade mais curta</translation>
    </message>
    <message>
        <source>Longer idle time</source>
        <translation>Inatividade mais longa</translation>
    </message>
    <message>
        <source>EXPORT REPORT</source>
        <translation>EXPORTAR RELATÓRIO</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>MUDAR NOME</translation>
    </message>
    <message>
        <source>NEW PIN</source>
        <translation>NOVO PIN</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase-passe</translation>
    </message>
    <message>
        <source>Repeat the passphrase</source>
        <translation>Repita a frase-passe</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Idle log-out: %1 min</source>
        <translation>Saída por inatividade: %1 min</translation>
    </message>
    <message>
        <source>Idle log-out: never</source>
        <translation>Saída por inatividade: nunca</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
INSTRUCTORS</source>
        <translation>NOVO FORMANDO:
INSTRUTORES</translation>
    </message>
    <message>
        <source>NEW TRAINEE:
EVERYONE</source>
        <translation>NOVO FORMANDO:
TODOS</translation>
    </message>
    <message>
        <source>SETTINGS:
INSTRUCTORS</source>
        <translation>DEFINIÇÕES:
INSTRUTORES</translation>
    </message>
    <message>
        <source>SETTINGS:
EVERYONE</source>
        <translation>DEFINIÇÕES:
TODOS</translation>
    </message>
    <message>
        <source>Set your instructor&apos;s passphrase: at least %1 characters, twice</source>
        <translation>Defina a sua frase-passe de instrutor: pelo menos %1 caracteres, duas vezes</translation>
    </message>
    <message>
        <source>Your instructor&apos;s passphrase</source>
        <translation>A sua frase-passe de instrutor</translation>
    </message>
    <message>
        <source>The passphrase needs at least %1 characters</source>
        <translation>A frase-passe precisa de pelo menos %1 caracteres</translation>
    </message>
    <message>
        <source>The two passphrases differ</source>
        <translation>As duas frases-passe são diferentes</translation>
    </message>
    <message>
        <source>The passphrase could not be saved in the data location</source>
        <translation>Não foi possível guardar a frase-passe na localização dos dados</translation>
    </message>
    <message>
        <source>Reading the training logs...</source>
        <translation>A ler os registos de treino...</translation>
    </message>
    <message>
        <source>not started</source>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Formando</translation>
    </message>
    <message>
        <source>instructor</source>
        <translation>instrutor</translation>
    </message>
    <message>
        <source>archived</source>
        <translation>arquivado</translation>
    </message>
    <message>
        <source>NOT AN
INSTRUCTOR</source>
        <translation>NÃO É
INSTRUTOR</translation>
    </message>
    <message>
        <source>MAKE
INSTRUCTOR</source>
        <translation>TORNAR
INSTRUTOR</translation>
    </message>
    <message>
        <source>UNARCHIVE</source>
        <translation>DESARQUIVAR</translation>
    </message>
    <message>
        <source>ARCHIVE</source>
        <translation>ARQUIVAR</translation>
    </message>
    <message>
        <source>Choose the folder for the report</source>
        <translation>Escolha a pasta do relatório</translation>
    </message>
    <message>
        <source>Writing the report of %1...</source>
        <translation>A escrever o relatório de %1...</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Não foi possível escrever o relatório: %1</translation>
    </message>
    <message>
        <source>The report was written: %1</source>
        <translation>O relatório foi escrito: %1</translation>
    </message>
    <message>
        <source>Choose the folder for the lab&apos;s CSV</source>
        <translation>Escolha a pasta do CSV do laboratório</translation>
    </message>
    <message>
        <source>Writing the lab&apos;s CSV...</source>
        <translation>A escrever o CSV do laboratório...</translation>
    </message>
    <message>
        <source>The CSV could not be written: %1</source>
        <translation>Não foi possível escrever o CSV: %1</translation>
    </message>
    <message>
        <source>The CSV was written: %1</source>
        <translation>O CSV foi escrito: %1</translation>
    </message>
    <message>
        <source>New name of %1</source>
        <translation>Novo nome de %1</translation>
    </message>
    <message>
        <source>A trainee of this name exists already</source>
        <translation>Já existe um formando com este nome</translation>
    </message>
    <message>
        <source>This name cannot be used</source>
        <translation>Este nome não pode ser usado</translation>
    </message>
    <message>
        <source>New PIN of %1</source>
        <translation>Novo PIN de %1</translation>
    </message>
    <message>
        <source>A PIN has four digits</source>
        <translation>Um PIN tem quatro dígitos</translation>
    </message>
    <message>
        <source>The new PIN could not be saved in the data location</source>
        <translation>Não foi possível guardar o novo PIN na localização dos dados</translation>
    </message>
    <message>
        <source>%1 has a new PIN</source>
        <translation>%1 tem um novo PIN</translation>
    </message>
    <message>
        <source>The change could not be saved in the data location</source>
        <translation>Não foi possível guardar a alteração na localização dos dados</translation>
    </message>
    <message>
        <source>Delete %1? This deletes the trainee&apos;s record, %2 recordings and the training log of %3 trainings in %4. It cannot be undone.</source>
        <translation>Eliminar %1? Elimina o registo do formando, %2 gravações e o registo de %3 treinos em %4. Não pode ser desfeito.</translation>
    </message>
    <message>
        <source>%1 could not be deleted</source>
        <translation>Não foi possível eliminar %1</translation>
    </message>
    <message>
        <source>%1 was deleted</source>
        <translation>%1 foi eliminado</translation>
    </message>
    <message>
        <source>%1 was deleted; the recordings are kept in %2</source>
        <translation>%1 foi eliminado; as gravações ficam em %2</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Training report</source>
        <translation>Relatório de treino</translation>
    </message>
    <message>
        <source>Proficiency time: %1 s</source>
        <translation>Tempo de proficiência: %1 s</translation>
    </message>
    <message>
        <source>attempts 1 to %1; seconds; green: pass, red: not yet</source>
        <translation>tentativas 1 a %1; segundos; verde: aprovado, vermelho: ainda não</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Estação: %1</translation>
    </message>
    <message>
        <source>Trainee: %1</source>
        <translation>Formando: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Período: de %1 a %2</translation>
    </message>
    <message>
        <source>Period: no training logged</source>
        <translation>Período: nenhum treino registado</translation>
    </message>
    <message>
        <source>Trainings logged: %1</source>
        <translation>Treinos registados: %1</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Aprovados</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Proficient since</source>
        <translation>Proficiente desde</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>ainda não</translation>
    </message>
    <message>
        <source>Instruments&apos; path, first and latest tracked attempts: %1 m, then %2 m</source>
        <translation>Percurso dos instrumentos, primeiras e últimas tentativas seguidas: %1 m, depois %2 m</translation>
    </message>
    <message>
        <source>Instructor&apos;s name</source>
        <translation>Nome do instrutor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Formando</translation>
    </message>
</context>
<context>
    <name>DecisionDialog</name>
    <message>
        <source>This cannot be undone.</source>
        <translation>Não é possível anular.</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Up to %1</source>
        <translation>Subir para %1</translation>
    </message>
    <message>
        <source>USB or disk: %1</source>
        <translation>USB ou disco: %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>CHOOSE THIS FOLDER</source>
        <translation>ESCOLHER ESTA PASTA</translation>
    </message>
</context>
<context>
    <name>TrainingResult</name>
    <message>
        <source>Time %1 over %2</source>
        <translation>Tempo %1 acima de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not met: %1</source>
        <translation>Não cumprido: %1</translation>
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
        <translation>limite %1</translation>
    </message>
</context>
<context>
    <name>InstrumentDots</name>
    <message>
        <source>L</source>
        <translation>E</translation>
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
