#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/ui/okno/twyborschematuform.h"
#include "core/ui/wspolne/ttekstform.h"

#include <QFileDialog>
#include <QPointer>
#include <memory>

using namespace Qt::StringLiterals;

class TestDialogiProgramu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jedenDialogKlasy();
    void dialogBierzeInneDialogiWlasciciela();
    void usuwaneOdNajmlodszego();
    void usunietyPowstajeOdNowa();
    void rodzicUsunietyPierwszy();
    void plikiBezOknaIdaZWlascicielem();
};

// Made on first use with the owner's window as parent, and the same one on
// every later use.
void TestDialogiProgramu::jedenDialogKlasy()
{
    QWidget okno;
    DialogiProgramu dialogi(&okno);
    QVERIFY(okno.findChildren<TTekstFORM*>().isEmpty());
    TTekstFORM& tekst = dialogi.Dialog<TTekstFORM>();
    QCOMPARE(tekst.parentWidget(), &okno);
    QCOMPARE(&dialogi.Dialog<TTekstFORM>(), &tekst);
    QCOMPARE(okno.findChildren<TTekstFORM*>().size(), 1);
    QCOMPARE(dialogi.Pliki().OtworzSchOD()->parentWidget(), &okno);
}

// A dialog that runs another one gets the owner's, not a copy of its own.
void TestDialogiProgramu::dialogBierzeInneDialogiWlasciciela()
{
    QWidget okno;
    DialogiProgramu dialogi(&okno);
    dialogi.Dialog<TNowyPlikFORM>();
    const QList<TWyborSchematuFORM*> wybory = okno.findChildren<TWyborSchematuFORM*>();
    QCOMPARE(wybory.size(), 1);
    QCOMPARE(wybory.first(), &dialogi.Dialog<TWyborSchematuFORM>());
}

// The owner takes its dialogs away with it, the last made first, so a
// dialog never outlives the ones it runs.
void TestDialogiProgramu::usuwaneOdNajmlodszego()
{
    QWidget okno;
    auto dialogi = std::make_unique<DialogiProgramu>(&okno);
    QStringList usuniete;
    QObject::connect(&dialogi->Dialog<TNowyPlikFORM>(), &QObject::destroyed, [&] { usuniete << u"nowy"_s; });
    QObject::connect(
        &dialogi->Dialog<TWyborSchematuFORM>(), &QObject::destroyed, [&] { usuniete << u"wybor"_s; });
    dialogi.reset();
    QCOMPARE(usuniete, (QStringList { u"nowy"_s, u"wybor"_s }));
    QVERIFY(okno.findChildren<TWyborSchematuFORM*>().isEmpty());
}

void TestDialogiProgramu::usunietyPowstajeOdNowa()
{
    DialogiProgramu dialogi(nullptr);
    QPointer<TTekstFORM> pierwszy = &dialogi.Dialog<TTekstFORM>();
    delete pierwszy.data();
    QVERIFY(!pierwszy);
    TTekstFORM& drugi = dialogi.Dialog<TTekstFORM>();
    QCOMPARE(&dialogi.Dialog<TTekstFORM>(), &drugi);
}

// A parent that goes first has taken its dialogs along; the owner then has
// nothing left to free.
void TestDialogiProgramu::rodzicUsunietyPierwszy()
{
    auto okno = std::make_unique<QWidget>();
    DialogiProgramu dialogi(okno.get());
    QPointer<TTekstFORM> tekst = &dialogi.Dialog<TTekstFORM>();
    okno.reset();
    QVERIFY(!tekst);
}

void TestDialogiProgramu::plikiBezOknaIdaZWlascicielem()
{
    auto dialogi = std::make_unique<DialogiProgramu>(nullptr);
    QPointer<QFileDialog> otworz = dialogi->Pliki().OtworzOD();
    QVERIFY(otworz);
    dialogi.reset();
    QVERIFY(!otworz);
}

TERVINA_TEST_MAIN_OKIEN(TestDialogiProgramu)
#include "tst_dialogiprogramu.moc"
