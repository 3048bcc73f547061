# Shared compile settings for every target of the project.
add_library(dxm_settings INTERFACE)
target_compile_options(dxm_settings INTERFACE -Wall -Wextra)
target_compile_definitions(dxm_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER)
if(DXM_SANITIZE)
    target_compile_options(dxm_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(dxm_settings INTERFACE -fsanitize=address,undefined)
endif()

# Headers every translation unit uses; kept small so a change to one of ours
# never rebuilds the world.
set(DXM_PCH_CORE
    <QString> <QStringList> <QVariant> <QList> <QHash> <QMap> <QDate> <QDateTime>
    <QObject> <QSharedPointer> <memory> <vector> <optional> <functional>)
