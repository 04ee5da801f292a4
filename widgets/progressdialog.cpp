#include "widgets/progressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ProgressDialog::ProgressDialog(QWidget *parent)
    : QWidget(parent)
    , text(new QLabel(this))
    , bar(new QProgressBar(this))
    , cancelBtn(new QPushButton(this))
{
    setFixedSize(550, 350);
    setStyleSheet(QStringLiteral("QLabel, QPushButton { color: rgb(235, 235, 235); }\n"
                                 "QProgressBar { border: 1px solid rgb(235, 235, 235); border-radius: 5px;"
                                 " background: rgba(0,0,0,60); color: rgb(255,255,255); text-align: center; }\n"
                                 "QProgressBar::chunk { background: rgba(68,140,203,220); border-radius: 4px; }"));
    text->setObjectName(QStringLiteral("text"));
    text->setFont(QFont(QStringLiteral("Corbel"), 16));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setFixedHeight(40);
    bar->setFont(QFont(QStringLiteral("Corbel"), 14));
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setFixedSize(200, 77);
    cancelBtn->setFont(QFont(QStringLiteral("Corbel"), 16));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(bar);
    layout->addWidget(cancelBtn, 0, Qt::AlignHCenter);
    connect(cancelBtn, &QPushButton::clicked, this, &ProgressDialog::cancelClicked);
}

void ProgressDialog::setCaption(const QString &caption)
{
    cancelBtn->setText(caption);
}

void ProgressDialog::setProgress(const QString &line, int value, int maximum)
{
    text->setText(line);
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so a maximum below 1 becomes
    // 1. The range is set before the value because QProgressBar ignores values outside its current
    // range.
    bar->setRange(0, qMax(1, maximum));
    // Clamped for the same reason: 12 of 10 shows as 10, and 5 of 0 as 1 of 1.
    bar->setValue(qBound(0, value, qMax(1, maximum)));
}
