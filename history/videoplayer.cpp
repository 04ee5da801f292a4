/*
 * Defines a VideoPlayer constructor that only passes its parent to QWidget.
 */
#include "history/videoplayer.h"

VideoPlayer::VideoPlayer(QWidget *parent)
    : QWidget(parent)
{
}
