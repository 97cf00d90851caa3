#include <ztlib/ztcommand.h>

#include <ztlib/ztresult.h>
#include <ztres/documents.h>

namespace ZtLib300 {

ZtCommand::ZtCommand(ZtDoc* document, UINT descriptionID)
    : m_document(document), m_descriptionID(descriptionID)
{
}

ZtReturn ZtCommand::setup()
{
    return ZtRNoError;
}

Int16s ZtCommand::canUndo()
{
    return FALSE;
}

Int16s ZtCommand::shouldConfirm()
{
    return !canUndo();
}

void ZtCommand::getDescription(ZtString& description)
{
    description.loadString(m_descriptionID == DefaultDescription ? IDS_DEFAULT_COMMAND
                                                                 : m_descriptionID);
    ZT_ASSERT(!description.IsEmpty());
    if (description.IsEmpty())
        description = L"Command";
}

ZtReturn ZtCommand::undo()
{
    ZT_ASSERT(!canUndo());
    return ZT_ERROR(ZtRNotImplemented);
}

ZtReturn ZtCommand::redo()
{
    return perform();
}

} // namespace ZtLib300
