#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Translations translations(QLocale::system().uiLanguages());
    Form1 form;
    form.show();
    return app.exec();
}
