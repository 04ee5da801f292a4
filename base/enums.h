#pragma once

#include <QMetaType>

// Forms the main window switches between; carried by every form's ShowNextForm signal.
enum FormEnum {
    FormNone = 0,
    FormLogin = 1,
    FormChooseTraining = 2,
    FormMenu = 3,
    FormPreview = 4,
    FormVideoPlayer = 5,
    FormResults = 6,
    FormLoading = 7,
    FormPrevious = 8,
    FormTrainingResult = 9,
    FormLab = 10
};

// Dialogs the overlay can show; carried by every form's ShowDialogForm signal. The fixed
// underlying type makes every int a valid value, so a value outside the list can be passed on
// and refused by the overlay without undefined behaviour.
enum DialogOpt : int {
    DialogNone = 0,
    DialogNewUser = 1,
    DialogEditUser = 2,
    DialogLanguage = 3,
    DialogCameraSelect = 4,
    DialogWriteLocation = 5,
    DialogShutDown = 6,
    DialogFullScreen = 7,
    DialogStopTraining = 8,
    DialogDeleteVideo = 9,
    DialogSettings = 10,
    DialogTiming = 11,
    DialogTimeFinished = 12,
    DialogResetTime = 13,
    DialogProgress = 14,
    DialogReport = 15
};

// Which transition effect has just finished (signal GraphicsEffect of the main window).
enum graphicsEffectActual {
    BlurMin = 0,
    BlurMax = 1,
    OpacityMin = 2,
    OpacityMax = 3
};

// The state of the station's link to the lab server, as the menu shows it.
enum class LabLink {
    Off,         // no lab server configured
    Synced,      // every finished training is on the server
    Waiting,     // trainings are queued and being sent
    Unreachable, // the server cannot be reached; trainings wait
    Refused      // the server answered in a way the station cannot use; trainings wait
};

// Interface languages; each has a two-letter code and one compiled translation file.
enum Language {
    EN = 0,
    PL = 1,
    CN = 2,
    PT = 3,
    RU = 4,
    DE = 5,
    JP = 6,
    ES = 7,
    FR = 8
};

// Timing of a training: none, stopwatch counting up, countdown ending the training.
enum TimerType : qint32 {
    TimerNone = 0,
    TimerStopwatch = 1,
    TimerCountdown = 2
};

// What a training of a task achieved against the task's standard.
enum class Verdict {
    None,   // a check is still unanswered, or not a task: no verdict
    Pass,   // within the proficiency time, every check met
    NotYet  // over the proficiency time, or a check not met
};

Q_DECLARE_METATYPE(FormEnum)
Q_DECLARE_METATYPE(DialogOpt)
Q_DECLARE_METATYPE(graphicsEffectActual)
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(TimerType)
