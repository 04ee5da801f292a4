#pragma once

#include <QMainWindow>

// Placeholder shell of the main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};
