#include "DialogFakes.h"

#include "documents/CharsetMeta.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/modTEXTLIB.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringDecoder>

FakePageEditor::FakePageEditor(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("dhtmlEDITOR")); }

void FakePageEditor::LoadDocument(const QString &path)
{
    loaded << path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    loadedBytes = f.readAll();
    // A browser reads the bytes in the charset the page declares; the declaration is ASCII.
    const QString charset = CharsetMeta::DeclaredCharset(QString::fromLatin1(loadedBytes));
    const QByteArray conv = CharsetMeta::ConverterName(charset.isEmpty() ? QStringLiteral("UTF-8") : charset);
    QStringDecoder dec(conv.isEmpty() ? "UTF-8" : conv.constData());
    html = dec.decode(loadedBytes);
}

FakeDocument::FakeDocument(const QString &tag, const QString &caption)
{
    setProperty("Tag", tag);
    setProperty("Caption", caption);
    setProperty("blnDOCUNSAVED", false);
    setProperty("strTABSEL", QStringLiteral("Page Editor"));
    if (tag == QLatin1String("HTML")) {
        editor = new FakePageEditor(this);
        source = new FakeTextBox(this, QStringLiteral("srcTEXT"));
    } else {
        textMain = new FakeTextBox(this, QStringLiteral("txtTEXTMAIN"));
        textWrapped = new FakeTextBox(this, QStringLiteral("txtTEXTMAINWRAPPED"));
    }
}

FakeDocument *RecordingDocuments::Add(const QString &tag, const QString &caption)
{
    windows.push_back(std::make_unique<FakeDocument>(tag, caption));
    active = windows.back().get();
    return windows.back().get();
}

void RecordingDocuments::DocumentCreatehtml() { Add(QStringLiteral("HTML"), QStringLiteral("HTML Document %1").arg(++htmlCount)); }

bool RecordingDocuments::CreateText()
{
    Add(QStringLiteral("TXT"), QStringLiteral("Text Document %1").arg(++textCount));
    return true;
}

DialogServices::DialogServices()
{
    modTEXTLIB::TextLibraryLoad();
    svc::CreateAll();
    m_oldStatus = svc::clsSTATUS;
    m_oldDocuments = svc::clsDOCUMENTS;
    status = new RecordingStatus;
    documents = new RecordingDocuments;
    svc::clsSTATUS = status;
    svc::clsDOCUMENTS = documents;
    m_oldProvider = ActiveDocument::SetProvider([d = documents] { return d->active.data(); });
    m_oldCreator = ActiveDocument::SetTextDocumentCreator([d = documents] { return d->CreateText(); });
    templates = modTEXTLIB::strTEMPLATESFOLDER;
    QDir(templates).removeRecursively();
    QDir().mkpath(templates);
}

DialogServices::~DialogServices()
{
    ActiveDocument::SetProvider(m_oldProvider);
    ActiveDocument::SetTextDocumentCreator(m_oldCreator);
    svc::clsSTATUS = m_oldStatus;
    svc::clsDOCUMENTS = m_oldDocuments;
    delete status;
    delete documents;
}

std::function<void(QWidget *)> ChooseFile(const QString &path)
{
    return [path](QWidget *w) {
        if (auto *d = qobject_cast<QFileDialog *>(w)) {
            d->selectFile(path);
            QMetaObject::invokeMethod(d, "accept");
        }
    };
}

std::function<void(QWidget *)> CancelDialog()
{
    return [](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    };
}
