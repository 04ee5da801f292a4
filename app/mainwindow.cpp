#include "app/mainwindow.h"

#include "app/globals.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    mainWindow = this;
}
