/*
 * Logs a trainee in over stacked pages: a tile for the name, the PIN, and a passphrase for an
 * instructor who has one. Each show of the form reads the trainees on a worker thread and fills
 * the tiles from the result. A tapped tile sets chosen, which the other two pages work on until
 * showTilesPage() clears it. Wrong entries on either page count against the same name, and
 * showLock() disables both fields while a lock lasts. Both ways of logging in end in
 * finishLogin(); GUEST goes on without a user.
 */
#include "users/ui/loginform.h"

#include "ui_loginform.h"

#include "base/globals.h"
#include "lab/labroles.h"
#include "lab/labtrainees.h"
#include "widgets/dialogform.h"
#include "widgets/mylineedit.h"
#include "widgets/onscreenkeyboard.h"
#include "widgets/pinpad.h"
#include "widgets/touchfeedback.h"
#include "users/userstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QScroller>
#include <QShowEvent>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

const char *const TileStyle =
    "QListWidget { background: transparent; border: none; }"
    "QListWidget::item { border-image: url(:/graphics/application_layout/button_blue2.png) 0 0 0 0 stretch stretch;"
    " color: rgb(230,230,230); margin: 6px; }"
    "QListWidget::item:selected { border-image: url(:/graphics/application_layout/button_blue2_p.png) 0 0 0 0 stretch stretch; }";

// The style's 6 px margin is taken from the item's own size, so a 300 by 110 tile is painted 288
// by 98.
constexpr int TileWidth = 300;
constexpr int TileHeight = 110;

QFont corbel(int points, bool bold = false)
{
    QFont font(QStringLiteral("Corbel"), points);
    font.setBold(bold);
    return font;
}

// The label starts without text: setTexts() or chooseTrainee() fills it in, so nothing here
// depends on the language.
QLabel *greyLabel(QWidget *parent, int points, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(corbel(points));
    label->setStyleSheet(QStringLiteral("color: rgb(203,203,203);"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton *panelButton(QWidget *parent, const char *name, int width)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 77);
    button->setFont(corbel(14, true));
    return button;
}

} // namespace

LoginForm::LoginForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoginForm)
{
    ui->setupUi(this);
    ui->loginLine->acceptPinDigitsOnly();
    // Hidden, like the menu's: the fixed command behind it is not one this desktop's shutdown takes.
    ui->shutDownBtn->hide();
    // Kept because addNewUser() turns the label green; showError() puts this palette back.
    errorPalette = ui->error_label->palette();
    // An elapsed timer rather than the time of day, so setting the system's clock neither shortens
    // nor lengthens a lock.
    monotonic.start();
    clock = [this] { return monotonic.elapsed(); };
    // Has to come before the loop below, so that the buttons made in code get the touch feedback
    // as well as the designer's.
    buildPages();
    for (QPushButton *button : findChildren<QPushButton *>())
        button->installEventFilter(this);
    // Ticks once a second to count the shown seconds down. showLock() runs while the timer is
    // still active, and it relies on that to wipe the lock's message when the time is up; stopping
    // the timer first would leave the message standing.
    lockTimer.setInterval(1000);
    connect(&lockTimer, &QTimer::timeout, this, [this] {
        if (!showLock())
            lockTimer.stop();
    });
}

LoginForm::~LoginForm() = default;

// Builds the three pages in code and moves the designer's widgets into them: the guest and account
// buttons go under the tiles, the login panel to the PIN page and the message frame below the
// stack. It runs once, after setupUi(), because it takes those widgets out of the layouts made
// there.
void LoginForm::buildPages()
{
    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("loginPages"));

    // The tiles: who is training.
    tilesPage = new QWidget(pages);
    tilesPage->setObjectName(QStringLiteral("tilesPage"));
    auto *tilesLayout = new QVBoxLayout(tilesPage);
    tilesLayout->setContentsMargins(0, 0, 0, 0);
    tilesLayout->setSpacing(12);
    tilesTitle = greyLabel(tilesPage, 30, "tilesTitle");
    tilesLayout->addWidget(tilesTitle);
    auto *searchRow = new QHBoxLayout;
    searchRow->addStretch(1);
    searchLine = new MyLineEdit(tilesPage);
    searchLine->setObjectName(QStringLiteral("searchLine"));
    searchLine->setFont(corbel(22));
    searchLine->setFixedSize(420, 60);
    searchLine->setMaxLength(99);
    searchRow->addWidget(searchLine);
    keyboardBtn = panelButton(tilesPage, "keyboardBtn", 200);
    keyboardBtn->setCheckable(true);
    searchRow->addWidget(keyboardBtn);
    searchRow->addStretch(1);
    tilesLayout->addLayout(searchRow);
    traineeTiles = new QListWidget(tilesPage);
    traineeTiles->setObjectName(QStringLiteral("traineeTiles"));
    traineeTiles->setViewMode(QListView::IconMode);
    traineeTiles->setMovement(QListView::Static);
    traineeTiles->setResizeMode(QListView::Adjust);
    traineeTiles->setUniformItemSizes(true);
    // Each cell is 12 px larger than its item both ways, 312 by 122, which leaves a gap between
    // the tiles.
    traineeTiles->setGridSize(QSize(TileWidth + 12, TileHeight + 12));
    traineeTiles->setWordWrap(true);
    traineeTiles->setFont(corbel(22));
    // Tapping or dragging the tiles leaves the keyboard focus where it was, for instance in the
    // search field.
    traineeTiles->setFocusPolicy(Qt::NoFocus);
    traineeTiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    traineeTiles->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    traineeTiles->setStyleSheet(QString::fromLatin1(TileStyle));
    // Lets a finger or the mouse drag the list; with the scroll mode per pixel it follows the drag
    // instead of jumping by rows.
    QScroller::grabGesture(traineeTiles->viewport(), QScroller::LeftMouseButtonGesture);
    tilesLayout->addWidget(traineeTiles, 1);
    searchKeyboard = new OnScreenKeyboard(tilesPage);
    searchKeyboard->setObjectName(QStringLiteral("searchKeyboard"));
    searchKeyboard->setTarget(searchLine);
    searchKeyboard->hide();
    tilesLayout->addWidget(searchKeyboard, 0, Qt::AlignHCenter);
    auto *tileButtons = new QHBoxLayout;
    tileButtons->addStretch(1);
    // GUEST and the new account sit under the tiles: neither needs a trainee chosen.
    ui->offlineButton->setParent(tilesPage);
    tileButtons->addWidget(ui->offlineButton);
    tileButtons->addSpacing(20);
    ui->createAccBtn->setParent(tilesPage);
    tileButtons->addWidget(ui->createAccBtn);
    tileButtons->addStretch(1);
    tilesLayout->addLayout(tileButtons);
    ui->frame_16->hide();
    pages->addWidget(tilesPage);

    // The tile hands over its name, not its row, so a list filtered anew between two taps cannot
    // lead to another trainee.
    connect(traineeTiles, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseTrainee(item->data(Qt::UserRole).toString()); });
    // Every change of the search text filters the list already in memory; the trainees are not
    // read again.
    connect(searchLine, &QLineEdit::textChanged, this, [this] { fillTiles(); });
    connect(keyboardBtn, &QPushButton::toggled, searchKeyboard, &QWidget::setVisible);

    // The chosen trainee's PIN: the form's own panel, with the pad inside it.
    pinPage = new QWidget(pages);
    pinPage->setObjectName(QStringLiteral("pinPage"));
    auto *pinLayout = new QVBoxLayout(pinPage);
    pinLayout->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout_8->removeWidget(ui->frame);
    ui->frame->setParent(pinPage);
    pinLayout->addWidget(ui->frame, 1);
    ui->frame_login->setMinimumWidth(600);
    // The panel's border is drawn inside its 20 px border width: little margin besides, so the pad
    // keeps its keys whole on a 768 px tall screen.
    ui->verticalLayout->setContentsMargins(12, 0, 12, 0);
    ui->verticalLayout->setSpacing(8);
    ui->frame_login->setMaximumSize(709, QWIDGETSIZE_MAX);
    // The PIN's label on one line in every language (a wrapped one takes the pad's last row on a
    // 768 px tall screen); the field beside it gives up width instead.
    ui->label_username->setWordWrap(false);
    ui->label_username->setMaximumWidth(QWIDGETSIZE_MAX);
    ui->frame_login->setStyleSheet(QStringLiteral(
        "QFrame#frame_login { background: none; border-image: url(:/graphics/login/loginPanel.png) 20 20 20 20 stretch stretch;"
        " border-width: 20px; }"));
    traineeName = greyLabel(ui->frame_login, 28, "traineeName");
    traineeName->setWordWrap(true);
    ui->verticalLayout->insertWidget(0, traineeName);
    pinPad = new PinPad(ui->frame_login);
    pinPad->setTarget(ui->loginLine);
    // The name went in at 0 and pushed the panel's former first item to 1, so 2 puts the pad
    // directly below that item.
    ui->verticalLayout->insertWidget(2, pinPad, 0, Qt::AlignHCenter);
    backBtn = panelButton(ui->frame_6, "backBtn", 180);
    ui->horizontalLayout_3->insertWidget(0, backBtn);
    connect(backBtn, &QPushButton::clicked, this, &LoginForm::showTilesPage);
    pages->addWidget(pinPage);

    // An instructor's passphrase.
    passPage = new QWidget(pages);
    passPage->setObjectName(QStringLiteral("passPage"));
    auto *passLayout = new QVBoxLayout(passPage);
    passLayout->setContentsMargins(0, 0, 0, 0);
    passLayout->addStretch(1);
    passName = greyLabel(passPage, 28, "passName");
    passLayout->addWidget(passName);
    auto *passRow = new QHBoxLayout;
    passRow->addStretch(1);
    passLabel = greyLabel(passPage, 24, "passLabel");
    passRow->addWidget(passLabel);
    passphraseLine = new MyLineEdit(passPage);
    passphraseLine->setObjectName(QStringLiteral("passphraseLine"));
    passphraseLine->setEchoMode(QLineEdit::Password);
    passphraseLine->setFont(corbel(22));
    passphraseLine->setFixedSize(420, 60);
    passphraseLine->setMaxLength(200);
    passRow->addWidget(passphraseLine);
    passRow->addStretch(1);
    passLayout->addLayout(passRow);
    passKeyboard = new OnScreenKeyboard(passPage);
    passKeyboard->setObjectName(QStringLiteral("passKeyboard"));
    passKeyboard->setTarget(passphraseLine);
    passLayout->addWidget(passKeyboard, 0, Qt::AlignHCenter);
    auto *passButtons = new QHBoxLayout;
    passButtons->addStretch(1);
    passBackBtn = panelButton(passPage, "passBackBtn", 180);
    passButtons->addWidget(passBackBtn);
    passButtons->addSpacing(20);
    passLoginBtn = panelButton(passPage, "passLoginBtn", 180);
    passButtons->addWidget(passLoginBtn);
    passButtons->addStretch(1);
    passLayout->addLayout(passButtons);
    passLayout->addStretch(1);
    pages->addWidget(passPage);
    connect(passBackBtn, &QPushButton::clicked, this, &LoginForm::showTilesPage);
    connect(passLoginBtn, &QPushButton::clicked, this, &LoginForm::passphraseLogin);
    // Return in the field does the same as the LOGIN button of this page.
    connect(passphraseLine, &QLineEdit::returnPressed, this, &LoginForm::passphraseLogin);

    // The message under whichever page shows.
    ui->verticalLayout->removeWidget(ui->frame_7);
    ui->frame_7->setParent(this);
    ui->verticalLayout_8->insertWidget(0, pages, 1);
    ui->verticalLayout_8->insertWidget(1, ui->frame_7);
}

// Replaces the clock that both wrongEntry() and showLock() use. It has to count in milliseconds,
// as the form's own timer does.
void LoginForm::setClock(std::function<qint64()> newClock)
{
    clock = std::move(newClock);
}

// The feedback is only added: the event is then passed to the base class and not swallowed, so the
// button still receives its press.
bool LoginForm::eventFilter(QObject *watched, QEvent *event)
{
    TouchFeedback::apply(watched, event, TouchFeedback::AllButtons);
    return QWidget::eventFilter(watched, event);
}

// Run at every show and not just once, so the texts and the keyboards' layouts follow the
// interface language chosen since the last show.
void LoginForm::setTexts()
{
    setPinPrompt();
    ui->offlineButton->setText(tr("GUEST"));
    ui->loginButton->setText(tr("LOGIN"));
    // A new text replaces the button's shortcut by the text's mnemonic: Return again.
    ui->loginButton->setShortcut(QKeySequence(Qt::Key_Return));
    ui->createAccBtn->setText(tr("CREATE NEW \n ACCOUNT"));
    ui->shutDownBtn->setText(QString());
    tilesTitle->setText(tr("Who is training?"));
    searchLine->setPlaceholderText(tr("Search by name"));
    searchLine->setAccessibleName(tr("Search by name"));
    keyboardBtn->setText(tr("KEYBOARD"));
    traineeTiles->setAccessibleName(tr("Trainees"));
    backBtn->setText(tr("BACK"));
    passBackBtn->setText(tr("BACK"));
    passLoginBtn->setText(tr("LOGIN"));
    passLabel->setText(tr("Passphrase:"));
    passphraseLine->setAccessibleName(tr("Passphrase:"));
    const Language language = currentLanguage;
    searchKeyboard->setLayoutFor(language);
    passKeyboard->setLayoutFor(language);
}

void LoginForm::showEvent(QShowEvent *event)
{
    setTexts();
    actualWidget = this;
    actualForm = FormLogin;
    ui->error_label->clear();
    ui->loginLine->clear();
    // Resets the choice and the fields but not the trainees: the tiles of the last read stay
    // usable until the new read arrives.
    showTilesPage();
    // Read from the settings at each show, so a change made elsewhere takes effect the next time
    // the form opens.
    const bool everyone = !Lab::readLabSettings(usersPath).newTraineeInstructorsOnly;
    ui->createAccBtn->setVisible(everyone);
    readTiles();
    QWidget::showEvent(event);
}

// Nothing typed stays behind once the form is left, and a dialog answered later no longer reaches
// it. The PIN may be cleared here because finishLogin() has read it before it asks for the next
// form.
void LoginForm::hideEvent(QHideEvent *event)
{
    disconnectDialogSignals();
    lockTimer.stop();
    passphraseLine->clear();
    ui->loginLine->clear();
    QWidget::hideEvent(event);
}

void LoginForm::showError(const QString &text)
{
    ui->error_label->setPalette(errorPalette);
    ui->error_label->setText(text);
}

// Names the entry the PIN field is waiting for. The field's accessible name is taken from the
// label, so the two cannot differ; call this after every change of newPin.
void LoginForm::setPinPrompt()
{
    switch (newPin) {
    case NewPin::No:
        ui->label_username->setText(tr("user pin:"));
        break;
    case NewPin::First:
        ui->label_username->setText(tr("new PIN:"));
        break;
    case NewPin::Repeat:
        ui->label_username->setText(tr("repeat PIN:"));
        break;
    }
    ui->loginLine->setAccessibleName(ui->label_username->text());
}

// The way back from both other pages, and the reset at each show. It forgets the chosen name, a
// half-finished choice of a new PIN and everything typed. The attempts are kept by name and stay,
// so going back and tapping the same tile does not lift a lock.
void LoginForm::showTilesPage()
{
    chosen.clear();
    newPin = NewPin::No;
    firstNewPin.clear();
    setPinPrompt();
    // Fields that a lock disabled stay so here; showLock() sets them again when the next tile is
    // chosen.
    lockTimer.stop();
    ui->loginLine->clear();
    passphraseLine->clear();
    searchLine->clear();
    keyboardBtn->setChecked(false);
    pages->setCurrentWidget(tilesPage);
}

void LoginForm::readTiles()
{
    // Numbers the reads, as two may finish in either order: if read 5 starts while read 4 is still
    // under way, tilesRead() drops the result of 4 whenever it comes.
    const int serial = ++readSerial;
    const std::shared_ptr<const TraineeSource> source = stationAndLabTrainees(LabTraineeSource::Reach::Trainees);
    QPointer<LoginForm> self(this);
    QThread *reader = QThread::create([self, source, serial] {
        const QVector<Trainee> ordered = loginOrder(source->trainees());
        // Posted to the application object and not to the form, which may be destroyed while the
        // read is running. The pointer is then tested on the GUI thread, where the form lives, so
        // it cannot vanish between the test and the call.
        QMetaObject::invokeMethod(qApp, [self, serial, ordered] {
            if (self)
                self->tilesRead(serial, ordered);
        }, Qt::QueuedConnection);
    });
    reader->setObjectName(QStringLiteral("loginTiles"));
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// Runs on the GUI thread. Replacing allTrainees makes every pointer that tileOf() gave before
// invalid.
void LoginForm::tilesRead(int serial, const QVector<Trainee> &trainees)
{
    if (serial != readSerial)
        return;
    allTrainees = trainees;
    fillTiles();
    emit tilesShown();
}

// Rebuilds the tiles from allTrainees and the search text, after a read and after each change of
// the text. Painting is held back meanwhile so that the emptied list does not flash up.
void LoginForm::fillTiles()
{
    shownTrainees = matching(allTrainees, searchLine->text());
    traineeTiles->setUpdatesEnabled(false);
    traineeTiles->clear();
    for (const Trainee &trainee : qAsConst(shownTrainees)) {
        auto *item = new QListWidgetItem(trainee.name);
        item->setData(Qt::UserRole, trainee.name);
        item->setSizeHint(QSize(TileWidth, TileHeight));
        item->setTextAlignment(Qt::AlignCenter);
        traineeTiles->addItem(item);
    }
    traineeTiles->setUpdatesEnabled(true);
}

// Looks through all trainees and not just those the search shows, ignoring case. The pointer leads
// into allTrainees, so use it at once and do not keep it; null when no trainee read has this name.
const Trainee *LoginForm::tileOf(const QString &name) const
{
    for (const Trainee &trainee : allTrainees) {
        if (trainee.name.compare(name, Qt::CaseInsensitive) == 0)
            return &trainee;
    }
    return nullptr;
}

// Decides whether the PIN is right for the chosen trainee, by the lab's PIN where that is in force
// and otherwise by the record on this station. *failed is set only when the PIN was right but the
// record could not be created: the reason is on the screen by then, and the caller must not count
// a wrong attempt.
bool LoginForm::pinAccepted(const QString &pin, bool *failed)
{
    *failed = false;
    const Trainee *tile = tileOf(chosen);
    const int index = userIndex(chosen);
    // When the station's record was last written, in UTC, for labPinInForce() to weigh against the
    // lab's PIN; an invalid time when there is no record here.
    const QDateTime saved = index < 0 ? QDateTime()
                                      : QFileInfo(usersPath + userList.at(index).name() + QStringLiteral(".usr")).lastModified().toUTC();
    // The station's own record decides alone here, and a trainee without one is refused.
    if (!tile || !labPinInForce(*tile, saved))
        return index >= 0 && pinMatches(chosen, pin);
    if (pin != tile->labPin)
        return false;
    // A trainee of the lab new to this station, or whose PIN changed at another: the record here
    // takes what the lab holds.
    if (index < 0) {
        CreateUserError error = CreateUserError::None;
        if (!createUser(tile->name, pin, &error)) {
            showError(createUserErrorText(error));
            *failed = true;
            return false;
        }
        // The record was made under the tile's spelling, which may differ from the chosen one in
        // case.
        chosen = tile->name;
        return true;
    }
    // A record that already holds this PIN is not written again.
    if (!pinMatches(chosen, pin) && !resetUserPin(chosen, pin))
        qDebug() << "cannot give" << usersPath + chosen + QStringLiteral(".usr") << "the lab's PIN";
    return true;
}

// Opens the PIN page for a name that has a record here, a tile, or both; any other name is
// ignored. A trainee without a kept PIN starts with the choice of a new one instead of a login.
void LoginForm::chooseTrainee(const QString &name)
{
    if (userIndex(name) < 0 && !tileOf(name))
        return;
    chosen = name;
    traineeName->setText(name);
    passName->setText(name);
    ui->error_label->clear();
    ui->loginLine->clear();
    firstNewPin.clear();
    newPin = needsNewPin(name) ? NewPin::First : NewPin::No;
    setPinPrompt();
    if (newPin != NewPin::No)
        showError(tr("No PIN is kept for this trainee: choose a new PIN of four digits"));
    pages->setCurrentWidget(pinPage);
    ui->loginLine->setFocus();
    // A trainee still locked from earlier finds the fields disabled and the seconds counting down.
    // Without a lock the timer stays off, so the request for a new PIN set above is not wiped.
    if (showLock())
        lockTimer.start();
}

// Kept in lower case, so that "Anna" and "ANNA" share one count. A name without an entry starts a
// new one.
Lab::PinAttempts &LoginForm::chosenAttempts()
{
    return attempts[chosen.toLower()];
}

// Brings fields and message in line with the chosen trainee's lock and returns whether it holds.
// It serves as the guard before an entry is checked and as the timer's tick, but does not start
// the timer itself: callers do that when it returns true.
bool LoginForm::showLock()
{
    if (chosen.isEmpty())
        return false;
    const int left = Lab::lockSecondsLeft(chosenAttempts(), clock());
    ui->loginLine->setEnabled(left == 0);
    passphraseLine->setEnabled(left == 0);
    if (left == 0) {
        // With the timer active the text is the countdown that has just run out. Otherwise it is
        // some other message, such as the one for a wrong PIN, and has to stay.
        if (!ui->error_label->text().isEmpty() && lockTimer.isActive())
            ui->error_label->clear();
        return false;
    }
    showError(tr("Five wrong attempts in a row: try again in %1 s").arg(left));
    return true;
}

// Counts first and looks at the lock afterwards, so the attempt that brings the lock on shows the
// countdown in place of the given text. Call it only for entries that were really wrong, not for
// empty ones or failed writes.
void LoginForm::wrongEntry(const QString &text)
{
    Lab::countWrongPin(chosenAttempts(), clock());
    if (showLock()) {
        lockTimer.start();
        return;
    }
    showError(text);
}

void LoginForm::on_loginButton_clicked()
{
    // Does nothing unless the PIN page shows with a trainee chosen, whatever triggered the button.
    if (chosen.isEmpty() || pages->currentWidget() != pinPage)
        return;
    if (showLock())
        return;
    const QString pin = ui->loginLine->text();
    if (newPin != NewPin::No) {
        takeNewPin(pin);
        // Still choosing: the PIN was too short, awaits its repeat, differed or could not be
        // saved. Once it is saved the login goes on below with the same PIN, without asking for it
        // again.
        if (newPin != NewPin::No)
            return;
    } else if (pin.isEmpty()) {
        showError(tr("Please type your pin number"));
        return;
    } else {
        bool failed = false;
        if (!pinAccepted(pin, &failed)) {
            if (!failed)
                wrongEntry(tr("Incorrect pin"));
            return;
        }
    }
    const QVector<Lab::Instructor> instructors = stationInstructors();
    const Lab::Instructor *instructor = Lab::findInstructor(instructors, chosen);
    // For an instructor with a passphrase the PIN is only the first half. It stays in its field
    // while the passphrase page shows, because finishLogin() reads it from there.
    if (instructor && !instructor->passphraseHash.isEmpty()) {
        ui->error_label->clear();
        passphraseLine->clear();
        pages->setCurrentWidget(passPage);
        passphraseLine->setFocus();
        return;
    }
    // Also the way for an instructor without a passphrase, who gets an ordinary login and no
    // instructor session.
    finishLogin(false);
}

// One step of choosing a PIN, with newPin telling which. 1234 and again 1234 saves it and sets
// newPin to No; 1234 and then 1243 starts over at First, as does a PIN that cannot be saved. An
// entry of the wrong length changes nothing, so a repeat can simply be corrected.
void LoginForm::takeNewPin(const QString &pin)
{
    if (pin.size() != 4) {
        showError(tr("Please choose four digits"));
        return;
    }
    if (newPin == NewPin::First) {
        firstNewPin = pin;
        newPin = NewPin::Repeat;
        ui->error_label->clear();
    } else if (pin != firstNewPin) {
        newPin = NewPin::First;
        showError(tr("The PINs differ: choose a new PIN of four digits"));
    } else if (!setMissingPin(chosen, pin)) {
        newPin = NewPin::First;
        showError(tr("The new PIN could not be saved in the data location"));
    } else {
        newPin = NewPin::No;
    }
    // After a success the field keeps the PIN, which finishLogin() needs; in the other cases it is
    // emptied for the next entry.
    if (newPin != NewPin::No)
        ui->loginLine->clear();
    // The first PIN is held only as long as its repeat is awaited.
    firstNewPin = newPin == NewPin::Repeat ? firstNewPin : QString();
    setPinPrompt();
}

// Second half of an instructor's login, reached after the PIN was accepted. The lock is tested
// again because wrong passphrases count towards it like wrong PINs.
void LoginForm::passphraseLogin()
{
    if (chosen.isEmpty() || pages->currentWidget() != passPage || showLock())
        return;
    // Looked up anew and not kept from the PIN step; a name that is no longer an instructor's by
    // now is refused like a wrong passphrase.
    const QVector<Lab::Instructor> instructors = stationInstructors();
    const Lab::Instructor *instructor = Lab::findInstructor(instructors, chosen);
    const QString text = passphraseLine->text();
    // Emptied before the check, so the text leaves the screen whether it matches or not.
    passphraseLine->clear();
    if (!instructor || !Lab::passphraseMatches(instructor->passphraseHash, text)) {
        wrongEntry(tr("Incorrect passphrase"));
        return;
    }
    finishLogin(true);
}

// Both pages end here, with the PIN still in its field. When the user cannot be logged in, the
// form returns to the tiles and the attempts stay counted.
void LoginForm::finishLogin(bool instructorProved)
{
    const QString pin = ui->loginLine->text();
    if (!loginUser(chosen, pin)) {
        showTilesPage();
        return;
    }
    // Forgotten only after the whole login: a right PIN followed by wrong passphrases does not set
    // the count back.
    attempts.remove(chosen.toLower());
    // Set at every login, so an ordinary one also ends the instructor session of whoever was here
    // before.
    instructorSession = instructorProved ? currentUser->name() : QString();
    guestMode = false;
    // Sent last, so the menu opens with the user, the instructor session and the guest mode
    // already settled.
    emit ShowNextForm(FormMenu);
}

void LoginForm::on_offlineButton_clicked()
{
    // Nobody is logged in while a guest trains: nothing is stored in anyone's record.
    guestMode = true;
    currentUser = nullptr;
    instructorSession.clear();
    emit ShowNextForm(FormPreview);
}

void LoginForm::on_createAccBtn_clicked()
{
    emit ShowDialogForm(DialogNewUser);
    if (!dialogForm)
        return;
    // The right button brings the name and PIN to addNewUser(); the left one only ends the
    // connection.
    dialogForm->answerRequest(this, &DialogForm::rightButtonSignalUserDialog, &LoginForm::addNewUser,
                              &DialogForm::leftButtonSignalUserDialog, &LoginForm::disconnectDialogSignals);
}

void LoginForm::addNewUser(QString n, QString p)
{
    // The dialog is shared, so its answers are let go of first; otherwise a later one could arrive
    // here again.
    disconnectDialogSignals();
    CreateUserError error = CreateUserError::None;
    if (!createUser(n, p, &error)) {
        showError(createUserErrorText(error));
        return;
    }
    QPalette added = ui->error_label->palette();
    // Only for this message: the next showError() restores the palette kept by the constructor.
    added.setColor(QPalette::WindowText, Qt::green);
    ui->error_label->setPalette(added);
    ui->error_label->setText(tr("User added successfully"));
    // The list in memory does not hold the new trainee yet; reading again gives them a tile.
    readTiles();
}

// The cases that break out share the last text, so a taken name, a taken PIN and an existing file
// read the same to the user. There is no default, which lets the compiler point out an enumerator
// added later without a text.
QString LoginForm::createUserErrorText(CreateUserError error)
{
    switch (error) {
    case CreateUserError::None:
    case CreateUserError::NameOrPinTaken:
    case CreateUserError::FileExists:
        break;
    case CreateUserError::EmptyName:
        return tr("Please type a user name");
    case CreateUserError::HiddenName:
        return tr("A user name cannot start with a dot");
    case CreateUserError::BadCharacter:
        return tr("A user name cannot contain / or \\");
    case CreateUserError::NameTooLong:
        return tr("This user name is too long");
    case CreateUserError::PathTooLong:
        return tr("This user name is too long for the data location");
    case CreateUserError::WriteFailed:
        return tr("The new user could not be saved in the data location");
    }
    return tr("Error user with this name or PIN already exists");
}

void LoginForm::on_shutDownBtn_clicked()
{
    if (dialogForm)
        dialogForm->answerRequest(this, &DialogForm::rightButtonDecision, &LoginForm::ShutDownPC,
                                  &DialogForm::leftButtonDecision, &LoginForm::disconnectDialogSignals);
    emit ShowDialogForm(DialogShutDown);
}

void LoginForm::ShutDownPC()
{
    disconnectDialogSignals();
    qDebug() << "process";
    // A fixed command: nothing of it comes from input.
    if (!QProcess::startDetached(QStringLiteral("shutdown"),
                                 {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("-t"), QStringLiteral("5")}))
        qDebug() << "cannot start shutdown -s -f -t 5";
}

// Drops the answers meant for this form and leaves the dialog's other receivers alone. It may be
// called at any time, also when nothing is connected or no dialog exists.
void LoginForm::disconnectDialogSignals()
{
    if (dialogForm)
        dialogForm->dropAnswersOf(this);
}

void LoginForm::on_minimizeButton_clicked()
{
    emit minimize();
}

void LoginForm::on_closeBtn_clicked()
{
    // Ends the event loop rather than the process on the spot, so control returns from exec() and
    // the usual clean-up follows.
    QCoreApplication::quit();
}
