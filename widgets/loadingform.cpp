/*
 * Starts the loader animation once, at construction; each show then sets the text again and
 * records this form in the shared actualWidget.
 */
#include "widgets/loadingform.h"

#include "ui_loadingform.h"

#include "base/globals.h"

#include <QDebug>
#include <QMovie>
#include <QShowEvent>

LoadingForm::LoadingForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoadingForm)
    , movie(new QMovie(QStringLiteral(":/graphics/application_layout/loader.gif"), QByteArray(), this))
{
    ui->setupUi(this);
    // The label only borrows the movie; as a child of this form it is deleted with it.
    ui->label->setMovie(movie);
    movie->start();
}

LoadingForm::~LoadingForm() = default;

void LoadingForm::showEvent(QShowEvent *event)
{
    ui->label_2->setText(tr("LOADING..."));
    actualWidget = this;
    qDebug() << "loading show event";
    event->accept();
}

void LoadingForm::hideEvent(QHideEvent *event)
{
    qDebug() << "loading hide event";
    QWidget::hideEvent(event);
}
