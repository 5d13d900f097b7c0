#include "ui_form1.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    Ui::Form1 ui;
    ui.setupUi(&window);
    window.show();
    return app.exec();
}
