/*
 * Runs the instructors' screen: a passphrase page, the lab table, one trainee's page, and pages
 * for an entry and for a question, stacked in pages. showEvent decides where a visit starts, and
 * the lab table leads to the trainee page, which leads to the last two. Reading happens on
 * short-lived threads that post their result back to the GUI thread, where readSerial or the
 * trainee's name tells whether it is still wanted. Exports and the removal of recordings go
 * through runJob, one at a time, with job as the mark that one is running. The lab files are read
 * again before each change, so the form keeps no copy of them.
 */
#include "lab/ui/labform.h"

#include "base/globals.h"
#include "base/installation.h"
#include "base/language.h"
#include "base/scenariorecord.h"
#include "history/recordings.h"
#include "history/traininglogcsv.h"
#include "history/ui/progressview.h"
#include "lab/labreport.h"
#include "lab/labroles.h"
#include "lab/labtrainees.h"
#include "labserver/labrequests.h"
#include "users/userstore.h"
#include "widgets/mylineedit.h"
#include "widgets/onscreenkeyboard.h"
#include "widgets/pinpad.h"
#include "widgets/touchfeedback.h"

#include <QApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScroller>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The larger titles are picked by object name, so a label renamed in build() loses its font unless
// its selector here is changed with it.
const char *const FormStyle =
    "QPushButton { border-image: url(:/graphics/application_layout/button_blue2.png) 0 0 0 0 stretch stretch;"
    " color: rgb(203,203,203); padding-bottom: 5px; font: bold 13pt \"Corbel\"; min-height: 64px; padding-left: 14px; padding-right: 14px; }"
    "QPushButton[touched=\"true\"], QPushButton:checked { border-image: url(:/graphics/application_layout/button_blue2_p.png) 0 0 0 0 stretch stretch; }"
    "QPushButton:disabled { color: rgb(120,120,120); }"
    "QLabel { color: rgb(203,203,203); font: 16pt \"Corbel\"; }"
    "QLabel#labTitle, QLabel#traineeTitle, QLabel#passTitle, QLabel#entryTitle { font: 26pt \"Corbel\"; }"
    "QTableWidget { background: rgba(20,40,55,220); color: rgb(230,230,230); gridline-color: rgb(70,90,105);"
    " font: 12pt \"Corbel\"; border: none; }"
    "QHeaderView::section { background: rgb(30,60,80); color: rgb(230,230,230); font: bold 12pt \"Corbel\"; padding: 6px; border: none; }"
    "QLineEdit { font: 20pt \"Corbel\"; min-height: 56px; }";

// Makes a button that does not take the keyboard focus, so that pressing it leaves the cursor in
// the field being filled. A null layout leaves the placing to the caller.
QPushButton *button(QWidget *parent, const char *name, QBoxLayout *layout)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    if (layout)
        layout->addWidget(b);
    return b;
}

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

// Gathers the titles in the current language on the GUI thread; the exports hand this copy to
// their worker, which then need not touch scenarioList.
QHash<int, QString> taskTitles()
{
    QHash<int, QString> titles;
    for (const ScenarioRecord &task : qAsConst(scenarioList))
        titles.insert(task.id, currentTitle(task));
    return titles;
}

} // namespace

LabForm::LabForm(QWidget *parent)
    : QWidget(parent)
    , chooseDirectory([](QWidget *dialogParent, const QString &title) {
        // The system's dialog is the default and can be replaced through setDirectoryChooser. An
        // empty answer means that no folder was chosen.
        return QFileDialog::getExistingDirectory(dialogParent, title, QString(), QFileDialog::ShowDirsOnly);
    })
{
    setObjectName(QStringLiteral("LabForm"));
    setStyleSheet(QString::fromLatin1(FormStyle));
    build();
    // Has to follow build(): findChildren goes down through the child widgets as well, but a
    // button created later would get no touch feedback.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->installEventFilter(this);
    hide();
}

LabForm::~LabForm()
{
    if (cancel)
        *cancel = true;
    // Waits for a running export or removal, so that its file work is not cut short. The result it
    // has queued finds its QPointer null afterwards and does nothing. The reading threads are not
    // waited for; they keep their source alive through a shared pointer.
    if (job)
        job->wait();
}

// Both exports ask through the chooser given here. It must be callable, and returns an empty
// string to call the export off.
void LabForm::setDirectoryChooser(DirectoryChooser chooser)
{
    chooseDirectory = std::move(chooser);
}

bool LabForm::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    // The feedback only watches: the event goes on to the base class, so the button still gets its
    // press.
    return QWidget::eventFilter(watched, event);
}

// Creates the pages and connections once and sets no words; setTexts() does that at each showing,
// so a change of language needs no rebuilding.
void LabForm::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(30, 20, 30, 20);
    pages = new QStackedWidget(this);
    outer->addWidget(pages, 1);
    message = label(this, "labMessage");
    outer->addWidget(message);

    // The passphrase.
    passPage = new QWidget(pages);
    auto *passLayout = new QVBoxLayout(passPage);
    passLayout->addStretch(1);
    passTitle = label(passPage, "passTitle");
    passLayout->addWidget(passTitle);
    // Both fields are set up alike through pointers to the members; the second is shown only while
    // a passphrase is being set.
    for (MyLineEdit **field : {&passField, &passRepeat}) {
        *field = new MyLineEdit(passPage);
        (*field)->setEchoMode(QLineEdit::Password);
        (*field)->setFixedWidth(520);
        (*field)->setMaxLength(200);
        passLayout->addWidget(*field, 0, Qt::AlignHCenter);
    }
    passField->setObjectName(QStringLiteral("passField"));
    passRepeat->setObjectName(QStringLiteral("passRepeat"));
    passKeyboard = new OnScreenKeyboard(passPage);
    passKeyboard->setTarget(passField);
    passLayout->addWidget(passKeyboard, 0, Qt::AlignHCenter);
    // One keyboard serves both fields and follows the focus between them. Focus moving anywhere
    // else leaves its target as it was, and the cast holds because now is one of the two fields.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == passField || now == passRepeat)
            passKeyboard->setTarget(static_cast<QLineEdit *>(now));
    });
    auto *passButtons = new QHBoxLayout;
    passButtons->addStretch(1);
    passBack = button(passPage, "passBack", passButtons);
    passOk = button(passPage, "passOk", passButtons);
    passButtons->addStretch(1);
    passLayout->addLayout(passButtons);
    passLayout->addStretch(1);
    pages->addWidget(passPage);
    connect(passBack, &QPushButton::clicked, this, [this] { emit ShowNextForm(FormMenu); });
    connect(passOk, &QPushButton::clicked, this, &LabForm::passphraseOk);

    // The lab at a glance.
    labPage = new QWidget(pages);
    auto *labLayout = new QVBoxLayout(labPage);
    auto *top = new QHBoxLayout;
    labTitle = label(labPage, "labTitle");
    top->addWidget(labTitle, 1);
    sortName = button(labPage, "sortName", top);
    sortLast = button(labPage, "sortLast", top);
    sortProgress = button(labPage, "sortProgress", top);
    // Checkable to show the order in force. A press toggles the button by itself, so fillTable()
    // sets all three afterwards; otherwise pressing the active one would leave none checked.
    for (QPushButton *b : {sortName, sortLast, sortProgress})
        b->setCheckable(true);
    labLayout->addLayout(top);
    labNote = label(labPage, "labNote");
    labNote->setWordWrap(true);
    labNote->hide();
    labLayout->addWidget(labNote);
    table = new QTableWidget(labPage);
    table->setObjectName(QStringLiteral("labTable"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->verticalHeader()->hide();
    table->setWordWrap(true);
    table->setFocusPolicy(Qt::NoFocus);
    // Lets the table be dragged by touch or with the left mouse button; scrolling per pixel, set
    // above, keeps that movement smooth.
    QScroller::grabGesture(table->viewport(), QScroller::LeftMouseButtonGesture);
    labLayout->addWidget(table, 1);
    auto *bottom = new QHBoxLayout;
    labBack = button(labPage, "labBack", bottom);
    csvBtn = button(labPage, "csvBtn", bottom);
    bottom->addStretch(1);
    idleLess = button(labPage, "idleLess", bottom);
    idleLabel = label(labPage, "idleLabel");
    bottom->addWidget(idleLabel);
    idleMore = button(labPage, "idleMore", bottom);
    newTraineeSetting = button(labPage, "newTraineeSetting", bottom);
    settingsSetting = button(labPage, "settingsSetting", bottom);
    labLayout->addLayout(bottom);
    pages->addWidget(labPage);
    connect(sortName, &QPushButton::clicked, this, [this] { sortBy(LabSort::Name); });
    connect(sortLast, &QPushButton::clicked, this, [this] { sortBy(LabSort::LastTraining); });
    connect(sortProgress, &QPushButton::clicked, this, [this] { sortBy(LabSort::Progress); });
    // The table's row number is used as an index into shownRows. This holds because fillTable()
    // writes the rows in that order and the table does no sorting of its own.
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < shownRows.size())
            openTrainee(shownRows.at(row).trainee.name);
    });
    connect(labBack, &QPushButton::clicked, this, [this] { emit ShowNextForm(FormMenu); });
    connect(csvBtn, &QPushButton::clicked, this, &LabForm::exportCsv);
    connect(idleLess, &QPushButton::clicked, this, [this] { changeIdle(-1); });
    connect(idleMore, &QPushButton::clicked, this, [this] { changeIdle(1); });
    connect(newTraineeSetting, &QPushButton::clicked, this, [this] { toggleSetting(0); });
    connect(settingsSetting, &QPushButton::clicked, this, [this] { toggleSetting(1); });

    // One trainee.
    traineePage = new QWidget(pages);
    auto *traineeLayout = new QVBoxLayout(traineePage);
    traineeTitle = label(traineePage, "traineeTitle");
    traineeLayout->addWidget(traineeTitle);
    progress = new ProgressView(traineePage);
    traineeLayout->addWidget(progress, 1);
    auto *manage = new QHBoxLayout;
    traineeBack = button(traineePage, "traineeBack", manage);
    reportBtn = button(traineePage, "reportBtn", manage);
    manage->addStretch(1);
    renameBtn = button(traineePage, "renameBtn", manage);
    pinBtn = button(traineePage, "pinBtn", manage);
    instructorBtn = button(traineePage, "instructorBtn", manage);
    archiveBtn = button(traineePage, "archiveBtn", manage);
    deleteBtn = button(traineePage, "deleteBtn", manage);
    traineeLayout->addLayout(manage);
    pages->addWidget(traineePage);
    // The lab is read again on the way back, so that changes made on the trainee's page show in
    // the table.
    connect(traineeBack, &QPushButton::clicked, this, [this] {
        pages->setCurrentWidget(labPage);
        readLabTable();
    });
    connect(reportBtn, &QPushButton::clicked, this, &LabForm::exportReport);
    connect(renameBtn, &QPushButton::clicked, this, &LabForm::renameTrainee);
    connect(pinBtn, &QPushButton::clicked, this, &LabForm::resetPin);
    connect(instructorBtn, &QPushButton::clicked, this, &LabForm::toggleInstructor);
    connect(archiveBtn, &QPushButton::clicked, this, &LabForm::toggleArchived);
    connect(deleteBtn, &QPushButton::clicked, this, &LabForm::askDelete);

    // A name or a PIN.
    entryPage = new QWidget(pages);
    auto *entryLayout = new QVBoxLayout(entryPage);
    entryLayout->addStretch(1);
    entryTitle = label(entryPage, "entryTitle");
    entryLayout->addWidget(entryTitle);
    entryField = new MyLineEdit(entryPage);
    entryField->setObjectName(QStringLiteral("entryField"));
    entryField->setFixedWidth(520);
    entryLayout->addWidget(entryField, 0, Qt::AlignHCenter);
    entryKeyboard = new OnScreenKeyboard(entryPage);
    entryKeyboard->setTarget(entryField);
    entryLayout->addWidget(entryKeyboard, 0, Qt::AlignHCenter);
    // The pad and the keyboard write to the same field; askEntry() shows the one that suits the
    // entry.
    entryPad = new PinPad(entryPage);
    entryPad->setTarget(entryField);
    entryLayout->addWidget(entryPad, 0, Qt::AlignHCenter);
    auto *entryButtons = new QHBoxLayout;
    entryButtons->addStretch(1);
    entryCancel = button(entryPage, "entryCancel", entryButtons);
    entryOk = button(entryPage, "entryOk", entryButtons);
    entryButtons->addStretch(1);
    entryLayout->addLayout(entryButtons);
    entryLayout->addStretch(1);
    pages->addWidget(entryPage);
    connect(entryCancel, &QPushButton::clicked, this, [this] { pages->setCurrentWidget(traineePage); });
    // The page stays open after OK: it is for entryDone to move on when it accepts the text, or to
    // say what is wrong and leave the field for another try.
    connect(entryOk, &QPushButton::clicked, this, [this] {
        if (entryDone)
            entryDone(entryField->text());
    });

    // A question.
    askPage = new QWidget(pages);
    auto *askLayout = new QVBoxLayout(askPage);
    askLayout->addStretch(1);
    askText = label(askPage, "askText");
    askLayout->addWidget(askText);
    auto *askButtons = new QHBoxLayout;
    askButtons->addStretch(1);
    askNo = button(askPage, "askNo", askButtons);
    askYes = button(askPage, "askYes", askButtons);
    askButtons->addStretch(1);
    askLayout->addLayout(askButtons);
    askLayout->addStretch(1);
    pages->addWidget(askPage);
    // Both ways out of the question belong to deleting, so the page can serve no other question
    // without changing these connections.
    connect(askNo, &QPushButton::clicked, this, [this] { pages->setCurrentWidget(traineePage); });
    connect(askYes, &QPushButton::clicked, this, &LabForm::deleteTrainee);
}

// Besides the fixed words this shows the lab settings as they are on disk, which is why the
// methods that change a setting end by calling it. The texts of instructorBtn and archiveBtn
// depend on the trainee and are set in showTraineePage().
void LabForm::setTexts()
{
    passBack->setText(tr("BACK"));
    passOk->setText(tr("OK"));
    labTitle->setText(tr("The lab"));
    sortName->setText(tr("BY NAME"));
    sortLast->setText(tr("BY LAST TRAINING"));
    sortProgress->setText(tr("BY PROGRESS"));
    labBack->setText(tr("BACK"));
    csvBtn->setText(tr("EXPORT CSV"));
    idleLess->setText(QStringLiteral("-"));
    idleLess->setAccessibleName(tr("Shorter idle time"));
    idleMore->setText(QStringLiteral("+"));
    idleMore->setAccessibleName(tr("Longer idle time"));
    traineeBack->setText(tr("BACK"));
    reportBtn->setText(tr("EXPORT REPORT"));
    renameBtn->setText(tr("RENAME"));
    pinBtn->setText(tr("NEW PIN"));
    deleteBtn->setText(tr("DELETE"));
    entryCancel->setText(tr("CANCEL"));
    entryOk->setText(tr("OK"));
    askNo->setText(tr("NO"));
    askYes->setText(tr("YES"));
    table->setAccessibleName(tr("The lab"));
    passField->setAccessibleName(tr("Passphrase"));
    passRepeat->setAccessibleName(tr("Repeat the passphrase"));
    entryField->setAccessibleName(tr("Entry"));
    passKeyboard->setLayoutFor(currentLanguage);
    entryKeyboard->setLayoutFor(currentLanguage);
    const Lab::LabSettings settings = Lab::readLabSettings(usersPath);
    // A value of 0 stands for never logging out.
    idleLabel->setText(settings.idleLogoutMinutes > 0 ? tr("Idle log-out: %1 min").arg(settings.idleLogoutMinutes)
                                                      : tr("Idle log-out: never"));
    newTraineeSetting->setText(settings.newTraineeInstructorsOnly ? tr("NEW TRAINEE:\nINSTRUCTORS") : tr("NEW TRAINEE:\nEVERYONE"));
    settingsSetting->setText(settings.settingsInstructorsOnly ? tr("SETTINGS:\nINSTRUCTORS") : tr("SETTINGS:\nEVERYONE"));
}

// Decides at each showing what may be seen: someone who is not an instructor of the station goes
// back to the menu, an instructor without a session gets the passphrase page, and the others go
// straight to the lab. A page left open at the last visit is not returned to.
void LabForm::showEvent(QShowEvent *event)
{
    actualWidget = this;
    actualForm = FormLab;
    message->clear();
    setTexts();
    if (!currentUser || !isStationInstructor(currentUser->name())) {
        QWidget::showEvent(event);
        emit ShowNextForm(FormMenu);
        return;
    }
    // instructorSession is the name whose passphrase was last accepted, so another instructor
    // logging in has to give their own.
    if (instructorSession.compare(currentUser->name(), Qt::CaseInsensitive) != 0)
        showPassphrasePage();
    else {
        pages->setCurrentWidget(labPage);
        readLabTable();
    }
    QWidget::showEvent(event);
}

// Typed passphrases, PINs and names do not stay in the fields once the form is left.
void LabForm::hideEvent(QHideEvent *event)
{
    passField->clear();
    passRepeat->clear();
    entryField->clear();
    QWidget::hideEvent(event);
}

void LabForm::say(const QString &text)
{
    message->setText(text);
}

// Asks for the passphrase, or has it set, with the repeat field shown, when the instructor has
// none stored. Needs a current user, which showEvent() has checked.
void LabForm::showPassphrasePage()
{
    const Lab::Instructor *me = nullptr;
    // Kept in a variable of its own because me points into this list.
    const QVector<Lab::Instructor> instructors = stationInstructors();
    me = Lab::findInstructor(instructors, currentUser->name());
    const bool first = !me || me->passphraseHash.isEmpty();
    passTitle->setText(first ? tr("Set your instructor's passphrase: at least %1 characters, twice").arg(Lab::MinPassphraseLength)
                             : tr("Your instructor's passphrase"));
    passRepeat->setVisible(first);
    passField->clear();
    passRepeat->clear();
    passKeyboard->setTarget(passField);
    pages->setCurrentWidget(passPage);
    passField->setFocus();
}

// Checks the passphrase or stores the first one, then opens the session and the lab. Each refusal
// leaves the page open with a message; someone no longer on the instructors' list gets no further
// and no message.
void LabForm::passphraseOk()
{
    if (!currentUser)
        return;
    QVector<Lab::Instructor> instructors = stationInstructors();
    const QString name = currentUser->name();
    const QString text = passField->text();
    // Both fields are emptied before anything is checked, so each attempt starts from blank
    // fields, whatever the outcome.
    passField->clear();
    const QString repeated = passRepeat->text();
    passRepeat->clear();
    // An index rather than a pointer to the entry, since the entry may be changed below and the
    // whole list written back.
    int at = -1;
    for (int i = 0; i < instructors.size(); ++i) {
        if (instructors.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            at = i;
    }
    if (at < 0)
        return;
    // An empty hash means that no passphrase has been set, so the text given now becomes the
    // passphrase once it is long enough and repeated alike.
    if (instructors.at(at).passphraseHash.isEmpty()) {
        if (text.size() < Lab::MinPassphraseLength) {
            say(tr("The passphrase needs at least %1 characters").arg(Lab::MinPassphraseLength));
            return;
        }
        if (text != repeated) {
            say(tr("The two passphrases differ"));
            return;
        }
        const QByteArray hash = Lab::hashPassphrase(text);
        instructors[at].passphraseHash = hash;
        // An empty hash counts as a failure and is not written: stored, it would read as no
        // passphrase set.
        if (hash.isEmpty() || !Lab::writeInstructors(usersPath, instructors)) {
            say(tr("The passphrase could not be saved in the data location"));
            return;
        }
    } else if (!Lab::passphraseMatches(instructors.at(at).passphraseHash, text)) {
        say(tr("Incorrect passphrase"));
        return;
    }
    // Set after the text was accepted and, for a first passphrase, after it was saved, so a failed
    // write opens no session.
    instructorSession = name;
    message->clear();
    pages->setCurrentWidget(labPage);
    readLabTable();
}

// Starts a fresh reading of the lab on a thread of its own and returns at once; labRead() receives
// the rows. It may be called while an earlier reading still runs, since the serial tells them
// apart.
void LabForm::readLabTable()
{
    const int serial = ++readSerial;
    // The source and the list of tasks are made here because they copy from globals of the GUI
    // thread; the reader works on these copies alone.
    const std::shared_ptr<const TraineeSource> source = stationAndLabTrainees(LabTraineeSource::Reach::Everything);
    const QVector<ScenarioRecord> tasks = scenarioList;
    // With rows already shown they stay in view until the new ones arrive, and no message is
    // needed.
    if (shownRows.isEmpty())
        say(tr("Reading the training logs..."));
    QPointer<LabForm> self(this);
    QThread *reader = QThread::create([self, source, tasks, serial] {
        // This first use of the source is what reads the server or the copy, so the wait for the
        // network falls on this thread. The note after it uses what was then loaded.
        const QVector<LabRow> rows = readLab(*source, tasks);
        const QString note = labNoteText(*source);
        // Posted to qApp and not to the form, which may be gone by then. The QPointer is tested on
        // the GUI thread, where the form is also destroyed, so it cannot vanish between the test
        // and the call.
        QMetaObject::invokeMethod(qApp, [self, serial, rows, note, source] {
            if (self)
                self->labRead(serial, rows, note, source);
        }, Qt::QueuedConnection);
    });
    reader->setObjectName(QStringLiteral("labTable"));
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// Builds the lines above the table: where the lab's data comes from and which stations have gone
// quiet. A source that is not a LabTraineeSource, as at a station without a lab, gives no text and
// so hides the note.
QString LabForm::labNoteText(const TraineeSource &source)
{
    const auto *lab = dynamic_cast<const LabTraineeSource *>(&source);
    if (!lab)
        return {};
    const LabTraineeSource::Lab read = lab->lab();
    const QLocale locale = languageLocale(currentLanguage);
    QStringList lines;
    const QString note = labDataNote(read, locale);
    if (!note.isEmpty())
        lines << note;
    // quietKnown is asked first because an empty list alone could also mean that the stations were
    // not read.
    if (read.quietKnown && !read.quiet.isEmpty()) {
        QStringList stations;
        for (const LabReads::Station &station : read.quiet)
            stations << (station.lastSent.isValid() ? tr("%1 (last %2)").arg(station.name, locale.toString(station.lastSent.toLocalTime(), QLocale::ShortFormat))
                                                    : tr("%1 (never)").arg(station.name));
        lines << tr("Stations that have sent nothing for a day: %1").arg(stations.join(QStringLiteral(", ")));
    }
    return lines.join(QLatin1Char('\n'));
}

// Takes over a finished reading on the GUI thread: keeps the source, sorts by the order last
// chosen and fills the table.
void LabForm::labRead(int serial, const QVector<LabRow> &rows, const QString &note, std::shared_ptr<const TraineeSource> source)
{
    // If reading 4 is overtaken by reading 5, the result of 4 arrives with a serial that no longer
    // matches and is dropped, whichever finishes first.
    if (serial != readSerial)
        return;
    // Kept for showTraineePage(): the lab's data is already loaded in it, so opening a trainee
    // does not go to the server again.
    labSource = std::move(source);
    labNote->setText(note);
    labNote->setVisible(!note.isEmpty());
    // Clears the form's own reading message and no other, so that a result such as a finished
    // export stays readable.
    if (message->text() == tr("Reading the training logs..."))
        message->clear();
    shownRows = rows;
    sortLab(shownRows, sort);
    fillTable();
    emit labShown();
}

// Two lines for a cell: the standing, then the attempts and the best time. The standing goes from
// passes in a row to further passes to proficient. With 2 passes in a row of 3 needed, it reads "2
// of 3 passes in a row"; once that run is reached, the further passes are counted instead.
QString LabForm::cellText(const LabCell &cell, const QLocale &locale)
{
    const ProficiencyProgress &p = cell.progress;
    if (p.attempts == 0)
        return tr("not started");
    QString state;
    if (p.proficient())
        state = tr("Proficient") + QLatin1Char(' ') + locale.toString(cell.proficientOn, QLocale::ShortFormat);
    else if (!p.consecutiveReached())
        state = tr("%1 of %2 passes in a row").arg(p.passesInRow).arg(p.consecutiveNeeded);
    else
        state = tr("%1 of %2 further passes").arg(p.furtherPasses).arg(p.furtherNeeded);
    QString second = tr("Attempts: %1").arg(p.attempts);
    // A negative best time means that there is none yet, while 0 would be shown.
    if (p.bestSeconds >= 0)
        second += QStringLiteral(" · ") + tr("Best time: %1 s").arg(p.bestSeconds);
    return state + QLatin1Char('\n') + second;
}

// Rebuilds the whole table from shownRows: names in column 0, and task number c of the catalogue
// in column c + 1. The cells carry no task of their own, so they match the headers only because
// readLab() was given the tasks in the order of scenarioList.
void LabForm::fillTable()
{
    const QLocale locale = languageLocale(currentLanguage);
    const QHash<int, QString> titles = taskTitles();
    // Painting is held back until the table is complete, so the cleared and half-filled states do
    // not flicker by.
    table->setUpdatesEnabled(false);
    // Clears the headers with the items and deletes the items, which the table owns; the ones
    // created below pass to it in the same way.
    table->clear();
    table->setColumnCount(1 + scenarioList.size());
    table->setRowCount(shownRows.size());
    QStringList headers{tr("Trainee")};
    for (const ScenarioRecord &task : qAsConst(scenarioList))
        headers << titles.value(task.id);
    table->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < shownRows.size(); ++r) {
        const LabRow &row = shownRows.at(r);
        QString name = row.trainee.name;
        if (row.trainee.instructor)
            name += QLatin1Char('\n') + tr("instructor");
        if (row.trainee.archived)
            name += QLatin1Char('\n') + tr("archived");
        table->setItem(r, 0, new QTableWidgetItem(name));
        for (int c = 0; c < row.cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cellText(row.cells.at(c), locale));
            if (row.cells.at(c).progress.proficient())
                item->setForeground(QColor(110, 220, 130));
            table->setItem(r, c + 1, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(64);
    table->setUpdatesEnabled(true);
    // Set at each fill, so the buttons show the order in force even after a press has toggled one
    // of them.
    sortName->setChecked(sort == LabSort::Name);
    sortLast->setChecked(sort == LabSort::LastTraining);
    sortProgress->setChecked(sort == LabSort::Progress);
}

void LabForm::sortBy(LabSort by)
{
    // Remembered in the member, so that the next reading comes up in the same order.
    sort = by;
    sortLab(shownRows, sort);
    fillTable();
}

// Finds the row read for a name, ignoring case. The pointer leads into shownRows and holds only
// until that list is replaced or sorted, so it is for use at once and not for keeping; null when
// the name has no row.
const Trainee *LabForm::shownTrainee(const QString &name) const
{
    for (const LabRow &row : shownRows) {
        if (row.trainee.name.compare(name, Qt::CaseInsensitive) == 0)
            return &row.trainee;
    }
    return nullptr;
}

// Opens the page of a trainee known to the station or to the lab, and does nothing for any other
// name.
void LabForm::openTrainee(const QString &name)
{
    const int index = userIndex(name);
    const Trainee *shown = shownTrainee(name);
    if (index < 0 && !shown)
        return;
    // The spelling of the station's record goes before the one in the table, as trainee is the
    // name the later changes are made under.
    trainee = index >= 0 ? userList.at(index).name() : shown->name;
    message->clear();
    showTraineePage();
}

// Sets up the page for the name in trainee and starts reading the log. It looks everything up
// again, so it also serves as the refresh after a change.
void LabForm::showTraineePage()
{
    const int index = userIndex(trainee);
    const Trainee *shownRow = shownTrainee(trainee);
    // Neither a record nor a row is left, so there is nothing to show and the form falls back to
    // the lab.
    if (index < 0 && !shownRow) {
        pages->setCurrentWidget(labPage);
        readLabTable();
        return;
    }
    const bool instructor = isStationInstructor(trainee);
    // Archived in the station's settings or in the lab's row: either is enough, and
    // toggleArchived() judges by the same two.
    const bool archived = Lab::readLabSettings(usersPath).archived.contains(trainee, Qt::CaseInsensitive) || (shownRow && shownRow->archived);
    traineeTitle->setText(trainee + (instructor ? QStringLiteral(" (") + tr("instructor") + QLatin1Char(')') : QString()));
    instructorBtn->setText(instructor ? tr("NOT AN\nINSTRUCTOR") : tr("MAKE\nINSTRUCTOR"));
    archiveBtn->setText(archived ? tr("UNARCHIVE") : tr("ARCHIVE"));
    // Nobody takes away their own access here.
    const bool self = currentUser && currentUser->name().compare(trainee, Qt::CaseInsensitive) == 0;
    // A trainee of the lab without a record here is managed at a station that holds one.
    const bool here = index >= 0;
    for (QPushButton *b : {renameBtn, pinBtn})
        b->setEnabled(here);
    instructorBtn->setEnabled(!self && here);
    deleteBtn->setEnabled(!self && here && !job);
    archiveBtn->setEnabled(!self && here);
    pages->setCurrentWidget(traineePage);
    // Clears away the last trainee's progress while the new log is being read.
    progress->showReading();
    // Starts from the lab's row, which may be missing, for instance just after a rename. The
    // station's record then supplies the folder and atStation, by which the source finds the log
    // kept here.
    Trainee whom = shownRow ? *shownRow : Trainee();
    whom.name = trainee;
    if (here) {
        whom.recordingsFolder = userList.at(index).recordingsFolder();
        whom.atStation = true;
    }
    // Before the first reading has arrived there is no labSource, and the station's own logs are
    // shown.
    const std::shared_ptr<const TraineeSource> source = labSource ? labSource : stationTrainees();
    QPointer<LabForm> form(this);
    const QString shown = trainee;
    const QLocale locale = languageLocale(currentLanguage);
    QThread *reader = QThread::create([form, source, whom, shown, locale] {
        const TrainingLog read = source->trainingLog(whom);
        const auto *lab = dynamic_cast<const LabTraineeSource *>(source.get());
        const QString note = lab ? labDataNote(lab->lab(), locale) : QString();
        QMetaObject::invokeMethod(qApp, [form, read, shown, note, locale] {
            // Another trainee may have been opened while this log was read; its page must not be
            // filled with the wrong progress.
            if (!form || form->trainee != shown)
                return;
            form->progress->setSourceNote(note);
            form->progress->showProgress(read, QDate::currentDate(), locale);
        }, Qt::QueuedConnection);
    });
    reader->setObjectName(QStringLiteral("labTraineeLog"));
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// Runs work on a thread of its own unless a job is under way, in which case work is dropped, so
// callers check job first. work must not touch widgets, and has to end by posting a call to
// endJob() or jobDone() to the GUI thread: nothing else clears job and enables the export buttons
// again.
void LabForm::runJob(const QString &name, std::function<void()> work)
{
    if (job)
        return;
    for (QPushButton *b : {reportBtn, csvBtn})
        b->setEnabled(false);
    job = QThread::create(std::move(work));
    job->setObjectName(name);
    job->start();
}

// Ends a job on the GUI thread. The wait is short, since posting the call that leads here is the
// last thing the worker does, but the thread must have finished before its object is deleted.
void LabForm::endJob()
{
    if (job) {
        job->wait();
        delete job;
        job = nullptr;
    }
    for (QPushButton *b : {reportBtn, csvBtn})
        b->setEnabled(true);
    emit jobEnded();
}

// The end of an export, whether it worked or not; path is empty when nothing was written.
void LabForm::jobDone(const QString &text, const QString &path)
{
    // First of the three, so that whoever receives exported() can already start another job.
    endJob();
    say(text);
    emit exported(path);
}

// Writes one trainee's report as a PDF into a chosen folder. All that depends on widgets or
// globals is collected here; the worker then reads the log, draws the report and writes it.
void LabForm::exportReport()
{
    const int index = userIndex(trainee);
    const Trainee *shownRow = shownTrainee(trainee);
    if ((index < 0 && !shownRow) || job)
        return;
    const QString dir = chooseDirectory(this, tr("Choose the folder for the report"));
    if (dir.isEmpty())
        return;
    ReportContent content;
    content.station = stationName();
    // The lab's row comes first, as it alone has the lab's details; the station's name for the
    // trainee and its folder then go over it.
    if (shownRow)
        content.trainee = *shownRow;
    content.trainee.name = trainee;
    if (index >= 0) {
        content.trainee.recordingsFolder = userList.at(index).recordingsFolder();
        content.trainee.atStation = true;
    }
    // A new source and not labSource, so that the report holds trainings done since the table was
    // read.
    const std::shared_ptr<const TraineeSource> source = stationAndLabTrainees(LabTraineeSource::Reach::Everything);
    content.tasks = scenarioList;
    content.titles = taskTitles();
    content.locale = languageLocale(currentLanguage);
    const QString name = reportFileName(trainee);
    say(tr("Writing the report of %1...").arg(trainee));
    QPointer<LabForm> form(this);
    // mutable because the worker puts the log into its own copy of content.
    runJob(QStringLiteral("labReport"), [form, source, content, dir, name]() mutable {
        content.log = source->trainingLog(content.trainee);
        const QByteArray pdf = traineeReportPdf(content);
        int error = 0;
        const QString written = writeNewFile(dir, name, pdf, &error);
        QMetaObject::invokeMethod(qApp, [form, written, error] {
            if (!form)
                return;
            // An empty path is the sign of failure, and error then carries the system's error
            // number for the message.
            form->jobDone(written.isEmpty() ? tr("The report could not be written: %1").arg(QString::fromLocal8Bit(std::strerror(error)))
                                            : tr("The report was written: %1").arg(QFileInfo(written).fileName()),
                          written);
        }, Qt::QueuedConnection);
    });
}

// Writes the trainings of the lab's trainees into one file. The separator follows the current
// language's locale and is settled here, before the worker starts.
void LabForm::exportCsv()
{
    if (job)
        return;
    const QString dir = chooseDirectory(this, tr("Choose the folder for the lab's CSV"));
    if (dir.isEmpty())
        return;
    const std::shared_ptr<const TraineeSource> source = stationAndLabTrainees(LabTraineeSource::Reach::Everything);
    const QChar separator = csvSeparator(languageLocale(currentLanguage));
    const QHash<int, QString> titles = taskTitles();
    say(tr("Writing the lab's CSV..."));
    QPointer<LabForm> form(this);
    runJob(QStringLiteral("labCsv"), [form, source, separator, titles, dir] {
        int error = 0;
        const QString written = writeNewFile(dir, QStringLiteral("lab trainings.csv"), labCsv(*source, separator, titles), &error);
        QMetaObject::invokeMethod(qApp, [form, written, error] {
            if (!form)
                return;
            form->jobDone(written.isEmpty() ? tr("The CSV could not be written: %1").arg(QString::fromLocal8Bit(std::strerror(error)))
                                            : tr("The CSV was written: %1").arg(QFileInfo(written).fileName()),
                          written);
        }, Qt::QueuedConnection);
    });
}

// Shows the entry page for a PIN or a name and keeps done for the OK button. done may be called
// several times, as each refused entry leaves the page open.
void LabForm::askEntry(const QString &title, bool pin, std::function<void(const QString &)> done)
{
    entryTitle->setText(title);
    entryField->clear();
    // The field is shared, so the limits of an earlier PIN entry are lifted before those of this
    // entry are set.
    entryField->setValidator(nullptr);
    if (pin) {
        entryField->acceptPinDigitsOnly();
        entryField->setEchoMode(QLineEdit::Password);
        entryField->setMaxLength(4);
    } else {
        entryField->setEchoMode(QLineEdit::Normal);
        // Has to come before the text is set: with the 4 characters of a PIN entry still in force,
        // "Martin" would be cut to "Mart".
        entryField->setMaxLength(99);
        entryField->setText(trainee);
    }
    entryKeyboard->setVisible(!pin);
    entryPad->setVisible(pin);
    entryDone = std::move(done);
    message->clear();
    pages->setCurrentWidget(entryPage);
    entryField->setFocus();
}

// Renames the trainee's record first and, when that has worked, carries the new name into the
// instructors, the archived trainees and the open session, which refer to trainees by name alone.
void LabForm::renameTrainee()
{
    askEntry(tr("New name of %1").arg(trainee), false, [this](const QString &name) {
        const QString old = trainee;
        CreateUserError error = CreateUserError::None;
        // An unchanged name skips the renaming, which could otherwise be refused because the name
        // is taken. A change of case alone does count as a new name.
        if (name.compare(old) != 0 && !renameUser(old, name, &error)) {
            say(error == CreateUserError::NameOrPinTaken || error == CreateUserError::FileExists
                    ? tr("A trainee of this name exists already")
                    : tr("This name cannot be used"));
            return;
        }
        // The lab's lists follow the new name.
        QVector<Lab::Instructor> instructors = stationInstructors();
        bool changed = false;
        for (Lab::Instructor &instructor : instructors) {
            if (instructor.name.compare(old, Qt::CaseInsensitive) == 0) {
                instructor.name = name;
                changed = true;
            }
        }
        if (changed)
            Lab::writeInstructors(usersPath, instructors);
        Lab::LabSettings settings = Lab::readLabSettings(usersPath);
        for (QString &archived : settings.archived) {
            if (archived.compare(old, Qt::CaseInsensitive) == 0) {
                archived = name;
                Lab::writeLabSettings(usersPath, settings);
            }
        }
        // An instructor who renames themselves keeps the session; under the old name it would no
        // longer match the new one.
        if (instructorSession.compare(old, Qt::CaseInsensitive) == 0)
            instructorSession = name;
        // Set before the page is shown, since showTraineePage() looks the trainee up by this name.
        trainee = name;
        showTraineePage();
    });
}

void LabForm::resetPin()
{
    askEntry(tr("New PIN of %1").arg(trainee), true, [this](const QString &pin) {
        // The field takes no more than 4 characters, so this catches the shorter entries.
        if (pin.size() != 4) {
            say(tr("A PIN has four digits"));
            return;
        }
        if (!resetUserPin(trainee, pin)) {
            say(tr("The new PIN could not be saved in the data location"));
            return;
        }
        showTraineePage();
        say(tr("%1 has a new PIN").arg(trainee));
    });
}

// Adds the trainee to the station's instructors or takes them off. A new instructor has an empty
// hash and is asked to set a passphrase at the first visit here. Taking someone off drops their
// hash too, so they set a new one if they are added again.
void LabForm::toggleInstructor()
{
    QVector<Lab::Instructor> instructors = stationInstructors();
    const Lab::Instructor *found = Lab::findInstructor(instructors, trainee);
    if (found) {
        // findInstructor() returns a pointer into the list, and its distance from the start gives
        // the position to erase.
        instructors.erase(instructors.begin() + (found - instructors.constData()));
    } else {
        instructors.append({trainee, {}});
    }
    if (!Lab::writeInstructors(usersPath, instructors))
        say(tr("The change could not be saved in the data location"));
    // Reads the instructors again, so after a failed write the page shows what is really stored.
    showTraineePage();
}

// Turns the archived state around in the station's settings and, at a station of a lab, records a
// request for the lab as well. The trainee may be archived on the lab's side alone; then there is
// nothing to remove here and the request does the work.
void LabForm::toggleArchived()
{
    Lab::LabSettings settings = Lab::readLabSettings(usersPath);
    // A list search with a regular expression wants the whole entry to match, so "Ann" does not
    // find "Anna". The escaping makes the dot in "A. Berg" stand for a dot alone.
    const int at = int(settings.archived.indexOf(QRegularExpression(QRegularExpression::escape(trainee),
                                                                    QRegularExpression::CaseInsensitiveOption)));
    const Trainee *shown = shownTrainee(trainee);
    const bool archived = at >= 0 || (shown && shown->archived);
    if (at >= 0)
        settings.archived.removeAt(at);
    if (!archived)
        settings.archived << trainee;
    bool saved = Lab::writeLabSettings(usersPath, settings);
    // The request stands before saved in the condition, so it is recorded even when writing the
    // settings has failed; either failure brings up the message.
    if (labServerSettings())
        saved = LabRequests::append(usersPath, archived ? LabRequests::Kind::Unarchive : LabRequests::Kind::Archive, trainee,
                                    QDateTime::currentDateTimeUtc())
            && saved;
    if (!saved)
        say(tr("The change could not be saved in the data location"));
    // The rows still hold the state from the last reading, and showTraineePage() looks at them
    // too; unchanged, they would keep an unarchived trainee looking archived.
    for (LabRow &row : shownRows) {
        if (row.trainee.name.compare(trainee, Qt::CaseInsensitive) == 0)
            row.trainee.archived = !archived;
    }
    showTraineePage();
}

// Counts what would be lost and puts the question; nothing is changed until deleteTrainee() runs.
// Trainees without a record here, and the time while a job runs, are ruled out.
void LabForm::askDelete()
{
    const int index = userIndex(trainee);
    if (index < 0 || job)
        return;
    const QString folder = userList.at(index).recordingsFolder();
    const int recordings = int(QDir(folder).entryList({QStringLiteral("*") + videoExtension}, QDir::Files).size());
    const int trainings = int(readTrainingLog(trainingLogPath(folder)).sessions.size());
    askText->setText(tr("Delete %1? This deletes the trainee's record, %2 recordings and the training log of %3 "
                        "trainings in %4. It cannot be undone.")
                         .arg(trainee)
                         .arg(recordings)
                         .arg(trainings)
                         .arg(QDir::toNativeSeparators(folder)));
    message->clear();
    pages->setCurrentWidget(askPage);
}

// Deletes in an order that matters: settle what may be removed, record the request for the lab,
// remove the user record, clean the lab's lists, and last of all remove the recordings on a
// thread.
void LabForm::deleteTrainee()
{
    const int index = userIndex(trainee);
    if (index < 0 || job)
        return;
    // Folder and index are used before removeUser(), as the record they come from is gone
    // afterwards.
    const QString folder = userList.at(index).recordingsFolder();
    // The folder goes only when it lies inside the recordings folder and no other trainee's
    // recordings are kept in it.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString records = QFileInfo(recordsPath).canonicalFilePath();
    // With the recordings in /data/rec, /data/rec/Ann passes, while /data/rec itself and
    // /data/recold do not, thanks to the added slash. Canonical paths have links and ".."
    // resolved, and are empty for a folder that does not exist, which rules it out too.
    bool removable = !canonical.isEmpty() && !records.isEmpty() && canonical.startsWith(records + QLatin1Char('/'));
    for (int i = 0; i < userList.size() && removable; ++i) {
        if (i == index)
            continue;
        const QString other = QFileInfo(userList.at(i).recordingsFolder()).canonicalFilePath();
        // Another trainee's folder rules the removal out when it is the same one or lies inside
        // it.
        if (!other.isEmpty() && (other == canonical || other.startsWith(canonical + QLatin1Char('/'))))
            removable = false;
    }
    // A copy, because trainee is cleared before the worker and the messages are done with the
    // name.
    const QString name = trainee;
    // At a station of a lab the other stations hide the trainee too.
    if (labServerSettings() && !LabRequests::append(usersPath, LabRequests::Kind::Delete, name, QDateTime::currentDateTimeUtc())) {
        say(tr("%1 could not be deleted").arg(name));
        pages->setCurrentWidget(traineePage);
        return;
    }
    // Up to here a failure leaves the lists and the recordings as they were, and the trainee's
    // page comes back with the message.
    if (!removeUser(name)) {
        say(tr("%1 could not be deleted").arg(name));
        pages->setCurrentWidget(traineePage);
        return;
    }
    QVector<Lab::Instructor> instructors = stationInstructors();
    const Lab::Instructor *found = Lab::findInstructor(instructors, name);
    if (found) {
        instructors.erase(instructors.begin() + (found - instructors.constData()));
        Lab::writeInstructors(usersPath, instructors);
    }
    Lab::LabSettings settings = Lab::readLabSettings(usersPath);
    // Backwards, so that removing an entry does not shift those still to be looked at.
    for (int i = int(settings.archived.size()) - 1; i >= 0; --i) {
        if (settings.archived.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            settings.archived.removeAt(i);
            Lab::writeLabSettings(usersPath, settings);
        }
    }
    // Also makes a log reading still under way for this trainee drop its result.
    trainee.clear();
    pages->setCurrentWidget(labPage);
    if (!removable) {
        say(tr("%1 was deleted; the recordings are kept in %2").arg(name, QDir::toNativeSeparators(folder)));
        readLabTable();
        return;
    }
    // The folder is moved aside at once, so that a trainee given the same name meanwhile starts
    // afresh, and emptied on a thread of its own with its progress shown.
    const QString aside = records + QStringLiteral("/.deleting ") + QFileInfo(canonical).fileName() + QLatin1Char(' ')
        + QString::number(QDateTime::currentMSecsSinceEpoch());
    // The new place lies in the same recordings folder, and the time in its name keeps it apart
    // from earlier deletions. If the renaming fails, the folder is emptied where it stands.
    const QString doomed = QDir().rename(canonical, aside) ? aside : canonical;
    say(tr("Deleting the recordings of %1...").arg(name));
    readLabTable();
    QPointer<LabForm> form(this);
    runJob(QStringLiteral("labDelete"), [form, doomed, name] {
        int shownPercent = -1;
        const bool gone = removeFolderCounting(doomed, [&](int removed, int total) {
            // A message is posted when the whole percentage changes, not for each file. Of 250
            // files the first gives 0 and is shown, the second gives 0 again and is not, and the
            // third gives 1.
            const int percent = total > 0 ? removed * 100 / total : 100;
            if (percent == shownPercent)
                return;
            shownPercent = percent;
            QMetaObject::invokeMethod(qApp, [form, name, removed, total] {
                // Runs on the GUI thread, and says nothing once the job has been ended.
                if (form && form->job)
                    form->say(tr("Deleting the recordings of %1: %2 of %3 files").arg(name).arg(removed).arg(total));
            }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(qApp, [form, gone, name, doomed] {
            if (!form)
                return;
            // endJob() and not jobDone(), since no file was exported; the message follows once the
            // buttons work again.
            form->endJob();
            form->say(gone ? tr("%1 was deleted").arg(name)
                           : tr("%1 was deleted; some files could not be removed from %2").arg(name, QDir::toNativeSeparators(doomed)));
        }, Qt::QueuedConnection);
    });
}

// Switches who may do something between instructors and everyone: 0 is for new trainees, any other
// value for the settings.
void LabForm::toggleSetting(int which)
{
    Lab::LabSettings settings = Lab::readLabSettings(usersPath);
    if (which == 0)
        settings.newTraineeInstructorsOnly = !settings.newTraineeInstructorsOnly;
    else
        settings.settingsInstructorsOnly = !settings.settingsInstructorsOnly;
    if (!Lab::writeLabSettings(usersPath, settings))
        say(tr("The change could not be saved in the data location"));
    // Shows the value read back from disk, so after a failed write the button keeps its old words.
    setTexts();
}

// Moves the idle time one step along a fixed list and stops at its ends. From 5 minutes, position
// 4, a longer time gives 10 and a shorter one 3; at 60 a longer time changes nothing.
void LabForm::changeIdle(int by)
{
    static const QVector<int> steps = {0, 1, 2, 3, 5, 10, 15, 20, 30, 60};
    Lab::LabSettings settings = Lab::readLabSettings(usersPath);
    int at = 0;
    // Stops at the first step not below the stored value, or at the last one, so a value beyond
    // the list counts as 60.
    while (at + 1 < steps.size() && steps.at(at) < settings.idleLogoutMinutes)
        ++at;
    settings.idleLogoutMinutes = steps.at(qBound(0, at + by, int(steps.size()) - 1));
    if (!Lab::writeLabSettings(usersPath, settings))
        say(tr("The change could not be saved in the data location"));
    setTexts();
}
