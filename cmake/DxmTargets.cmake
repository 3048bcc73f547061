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

# The meta-object compiler only looks again at files it already knows; when a
# file of the target is added or removed, its stamp is dropped so that it
# scans the new list on the next build.
function(dxm_refresh_autogen target sources)
    set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${listing_file})
        file(READ ${listing_file} previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
        file(WRITE ${listing_file} "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()
