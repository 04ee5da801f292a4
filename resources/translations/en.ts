<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>DecisionDialog_600x400</name>
    <message>
        <source>Pin:</source>
        <translation>User PIN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Username:</translation>
    </message>
</context>
<context>
    <name>DialogForm</name>
    <message>
        <source>Would you like to finish training and stop recording?</source>
        <translation>Do you want to finish the training?</translation>
    </message>
    <message>
        <source>You will now enter in full screen mode. 
 To stop training just click or tap on the screen. 
 Would you like to continue?</source>
        <translation>You are entering Full-Screen mode. To stop the training, just click or tap the screen.
Would you like to continue?</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Incorrect pin</source>
        <translation>Incorrect PIN</translation>
    </message>
    <message>
        <source>Please type your pin number</source>
        <translation>Please enter your PIN</translation>
    </message>
</context>
<context>
    <name>ResultsListForm</name>
    <message>
        <source>Choose video export directory</source>
        <translation>Choose video export location:</translation>
    </message>
</context>
<context>
    <name>SimpleListItem</name>
    <message>
        <source>date: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>time: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>video length: </source>
        <translation>Video length: </translation>
    </message>
</context>
<context>
    <name>TimingSettingsDialog</name>
    <message>
        <source>Enable stopwatch</source>
        <translation>Activate the stopwatch</translation>
    </message>
    <message>
        <source>Enable timer</source>
        <translation>Activate the timer</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>Current Pin: </source>
        <translation>Current PIN:</translation>
    </message>
    <message>
        <source>Incorrect Pin</source>
        <translation>Incorrect PIN</translation>
    </message>
    <message>
        <source>New Pin:</source>
        <translation>New PIN:</translation>
    </message>
    <message>
        <source>Pin numbers do not match!</source>
        <translation>PINs must be the same!</translation>
    </message>
    <message>
        <source>Pin:</source>
        <translation>User PIN:</translation>
    </message>
    <message>
        <source>Repeat Pin</source>
        <translation>Confirm PIN:</translation>
    </message>
</context>
<context>
    <name>WriteLocationDialog</name>
    <message>
        <source>Choose Recording Directory</source>
        <translation>Choose recording location:</translation>
    </message>
    <message>
        <source>Select data directory:</source>
        <translation>Select data location:</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message numerus="yes">
        <source>Since %1: %2 in %n sessions</source>
        <translation>
            <numerusform>Since %1: %2 in %n session</numerusform>
            <numerusform>Since %1: %2 in %n sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest streak: %n days in a row</source>
        <translation>
            <numerusform>Longest streak: %n day in a row</numerusform>
            <numerusform>Longest streak: %n days in a row</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QScenarioFrame</name>
    <message numerus="yes">
        <source>%1 of %n further passes</source>
        <translation>
            <numerusform>%1 of %n further pass</numerusform>
            <numerusform>%1 of %n further passes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n passes in a row</source>
        <translation>
            <numerusform>%1 of %n pass in a row</numerusform>
            <numerusform>%1 of %n passes in a row</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrainingResultForm</name>
    <message numerus="yes">
        <source>Averages over your %n previous free trainings</source>
        <translation>
            <numerusform>Averages over your %n previous free training</numerusform>
            <numerusform>Averages over your %n previous free trainings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Averages over your %n previous trainings of this task</source>
        <translation>
            <numerusform>Averages over your %n previous training of this task</numerusform>
            <numerusform>Averages over your %n previous trainings of this task</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movements</source>
        <translation>
            <numerusform>%n movement</numerusform>
            <numerusform>%n movements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BandFinder</name>
    <message numerus="yes">
        <source>The left band&apos;s colour is also on %n objects in the box: use tape of another colour</source>
        <translation>
            <numerusform>The left band&apos;s colour is also on %n object in the box: use tape of another colour</numerusform>
            <numerusform>The left band&apos;s colour is also on %n objects in the box: use tape of another colour</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The right band&apos;s colour is also on %n objects in the box: use tape of another colour</source>
        <translation>
            <numerusform>The right band&apos;s colour is also on %n object in the box: use tape of another colour</numerusform>
            <numerusform>The right band&apos;s colour is also on %n objects in the box: use tape of another colour</numerusform>
        </translation>
    </message>
</context>
</TS>
