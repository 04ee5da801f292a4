#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The station's folder chooser, for the data location and for export: a touch list of folders in
// the station's look (rows a finger's height), USB sticks and other removable media first, then
// the folder above and the folders of the one shown; the folder shown stands plain at the top, and
// CHOOSE takes it. It shows no files.
class FolderChooser : public QDialog
{
    Q_OBJECT
public:
    FolderChooser(const QString &question, const QString &start, QWidget *parent = nullptr);

    // Asks with a modal chooser over parent; the folder chosen, or an empty string after CANCEL.
    static QString choose(QWidget *parent, const QString &question, const QString &start);

    // The folder shown.
    QString folder() const { return shown; }
    // Shows folder (an existing one; else the nearest existing folder above it).
    void showFolder(const QString &folder);

private:
    void addRow(const QString &text, const QString &target, const char *name);

    QString shown;
    QLabel *questionLabel;
    QLabel *folderLabel;
    QVBoxLayout *rows;
    QWidget *rowsHolder;
    QPushButton *chooseBtn;
    QPushButton *cancelBtn;
};

// The mount points of removable media among mountPoints (USB sticks and disks the desktop mounts
// under /media/, /run/media/ or /mnt/), in name order.
QStringList removableMedia(const QStringList &mountPoints);
