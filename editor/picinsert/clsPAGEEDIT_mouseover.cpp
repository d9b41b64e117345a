// The rollover script of the Mouse Over Picture dialog: two functions that swap a picture's
// source while the mouse is over it and put it back afterwards.
#include "pageedit/clsPAGEEDIT.h"

#include <QStringList>

// MM_swapImage takes its arguments in threes: two references to the picture, of which the
// browser's name picks one, then the new source. Six arguments give i = 0 and 3; an unfinished
// three at the end is passed over. It leaves pairs of picture and source in
// document.MM_swapImgData, which MM_swapImgRestore walks two at a time, so the pair layout must
// stay the same in both functions.
QString clsPAGEEDIT::JavaScriptMouseOverFile()
{
    static const char *const lines[] = {
        "function MM_swapImage() { //v2.0",
        "  var i,j=0,objStr,obj,swapArray=new Array(),oldArray=document.MM_swapImgData;",
        "  //alert(MM_swapImage.arguments.length);",
        "  for (i=0; i < (MM_swapImage.arguments.length-2); i+=3) {",
        "    //alert(MM_swapImage.arguments[i]);",
        "    objStr = MM_swapImage.arguments[(navigator.appName == 'Netscape')?i:i+1];",
        "    if ((objStr.indexOf('document.layers[')==0 && document.layers==null) || (objStr.indexOf('document.all[')==0 && document.all==null)) {",
        "      objStr = 'document'+objStr.substring(objStr.lastIndexOf('.'),objStr.length); }",
        "    obj = eval(objStr);",
        "    if (obj != null) {",
        "      swapArray[j++] = obj;",
        "      swapArray[j++] = (oldArray==null || oldArray[j-1]!=obj)?obj.src:oldArray[j];",
        "      obj.src = MM_swapImage.arguments[i+2]; } }",
        "  document.MM_swapImgData = swapArray; }",
        "function MM_swapImgRestore() { //v2.0",
        "  if (document.MM_swapImgData != null) {",
        "    for (var i=0; i<(document.MM_swapImgData.length-1); i+=2) {",
        "      document.MM_swapImgData[i].src = document.MM_swapImgData[i+1]; } } }",
    };
    // The loop takes its length from the array, so script lines can be added without a count.
    QStringList out;
    for (const char *l : lines)
        out << QString::fromLatin1(l);
    // The line breaks stand between lines only; the text ends without one.
    return out.join(QLatin1String("\r\n"));
}
