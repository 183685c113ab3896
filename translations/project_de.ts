<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyDatabase</name>
    <message>
        <source>Protocol setting</source>
        <translation>Protokolleinstellung</translation>
    </message>
    <message>
        <source>Save dialog</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save or not?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Project Not Exist</source>
        <translation>Projekt existiert nicht</translation>
    </message>
    <message>
        <source>Cannot find and open project %1.</source>
        <translation>Projekt %1 wurde nicht gefunden und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>prj Files (*.prj);; prj Files (*.prj)</source>
        <translation>prj-Dateien (*.prj);; prj-Dateien (*.prj)</translation>
    </message>
    <message>
        <source>Open project folder error</source>
        <translation>Fehler beim Öffnen des Projektordners</translation>
    </message>
    <message>
        <source>Can not open folder %1, folder does not exist!</source>
        <translation>Ordner %1 kann nicht geöffnet werden, der Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>Open database error</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Can not connect with database %1,database not exist!</source>
        <translation>Keine Verbindung zur Datenbank %1, die Datenbank existiert nicht!</translation>
    </message>
    <message>
        <source>Can not connect with database</source>
        <translation>Keine Verbindung zur Datenbank</translation>
    </message>
    <message>
        <source>Can not connect with database %1, database error!</source>
        <translation>Keine Verbindung zur Datenbank %1, Datenbankfehler!</translation>
    </message>
    <message>
        <source>Database parameter error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>no panel parameter!</source>
        <translation>Keine Panelparameter!</translation>
    </message>
    <message>
        <source>Unknown panel type %1.</source>
        <translation>Unbekannter Paneltyp %1.</translation>
    </message>
    <message>
        <source>Can not read database %1, database error!</source>
        <translation>Datenbank %1 kann nicht gelesen werden, Datenbankfehler!</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Export messages</source>
        <translation>Telegramme exportieren</translation>
    </message>
    <message>
        <source>The project name of %1 is empty.</source>
        <translation>Der Projektname von %1 ist leer.</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Can not write the file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The project could not be saved; the previous save is kept.
%1</source>
        <translation>Das Projekt konnte nicht gespeichert werden; der letzte gespeicherte Stand bleibt erhalten.
%1</translation>
    </message>
    <message>
        <source>These images could not be copied into the project:
%1</source>
        <translation>Diese Bilder konnten nicht in das Projekt kopiert werden:
%1</translation>
    </message>
    <message>
        <source>Save ok</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Database and project files have been saved.</source>
        <translation>Datenbank und Projektdateien wurden gespeichert.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Some controls of this project lie on pages that cannot be recreated. The project was not opened.</source>
        <translation>Einige Steuerelemente dieses Projekts liegen auf Seiten, die nicht neu angelegt werden können. Das Projekt wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>Some pages of this project were missing and have been recreated.</source>
        <translation>Einige Seiten dieses Projekts fehlten und wurden neu angelegt.</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>Prozess %1 auf %2</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program that this computer cannot see (of another user, or in a container) holds the lock of its lock file. Close it there first.</source>
        <translation>Das Projekt %1 ist in Verwendung: Ein Programm, das dieser Computer nicht sehen kann (eines anderen Benutzers oder in einem Container), hält die Sperre seiner Sperrdatei. Schließen Sie es dort zuerst.</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program holds the lock of its lock file. This computer has too many open files, or is too busy, to find out in time which program that is. Close it there first.</source>
        <translation>Das Projekt %1 ist in Verwendung: Ein Programm hält die Sperre seiner Sperrdatei. Dieser Computer hat zu viele geöffnete Dateien oder ist zu ausgelastet, um rechtzeitig herauszufinden, welches Programm das ist. Schließen Sie es dort zuerst.</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>Projekt in Verwendung</translation>
    </message>
    <message>
        <source>The project %1 is open in another copy of the program (%2). Close it there first.</source>
        <translation>Das Projekt %1 ist in einer anderen Instanz des Programms geöffnet (%2). Schließen Sie es dort zuerst.</translation>
    </message>
    <message>
        <source>This project lists %1 pages; a panel shows at most ten. The first ten pages were opened; the others are left out when the project is saved.</source>
        <translation>Dieses Projekt enthält %1 Seiten; ein Panel zeigt höchstens zehn. Die ersten zehn Seiten wurden geöffnet; die übrigen entfallen beim Speichern des Projekts.</translation>
    </message>
    <message>
        <source>Project lock error</source>
        <translation>Fehler der Projektsperre</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the project cannot be locked. Remove it, then try again.</source>
        <translation>%1 ist keine normale Datei, daher kann das Projekt nicht gesperrt werden. Entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The project %1 is locked by %2 (process %3) on the computer %4 since %5.</source>
        <translation>Das Projekt %1 ist seit %5 von %2 (Prozess %3) auf dem Computer %4 gesperrt.</translation>
    </message>
    <message>
        <source>This computer cannot tell whether the project is still open there. If it is not, you can save over it anyway; its lock is then taken over.</source>
        <translation>Dieser Computer kann nicht feststellen, ob das Projekt dort noch geöffnet ist. Wenn nicht, können Sie es trotzdem überschreiben; seine Sperre wird dann übernommen.</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>its lock file does not say who</source>
        <translation>seine Sperrdatei nennt niemanden</translation>
    </message>
    <message>
        <source>The project %1 has been taken over elsewhere: its lock file is no longer the one this program holds. Nothing was saved there; save your changes under another name to keep them.</source>
        <translation>Das Projekt %1 wurde an anderer Stelle übernommen: Seine Sperrdatei ist nicht mehr die, die dieses Programm hält. Dort wurde nichts gespeichert; speichern Sie Ihre Änderungen unter einem anderen Namen, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Project taken over</source>
        <translation>Projekt übernommen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The save into %1 was interrupted before it was complete; nothing was saved there.</source>
        <translation>Das Speichern nach %1 wurde unterbrochen, bevor es abgeschlossen war; dort wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The last save of this project was not completed, and the project cannot be written here. It is shown as that save left it; save it under another name to keep it.</source>
        <translation>Das letzte Speichern dieses Projekts wurde nicht abgeschlossen, und das Projekt kann hier nicht geschrieben werden. Es wird so gezeigt, wie dieses Speichern es hinterlassen hat; speichern Sie es unter einem anderen Namen, um es zu behalten.</translation>
    </message>
    <message>
        <source>These pictures of the last save could not be put in place. They are shown from where the save left them, and the next open or save tries again:
%1</source>
        <translation>Diese Bilder des letzten Speicherns konnten nicht an ihren Platz gebracht werden. Sie werden von dort gezeigt, wo das Speichern sie abgelegt hat; beim nächsten Öffnen oder Speichern wird es erneut versucht:
%1</translation>
    </message>
    <message>
        <source>These entries of the last save were not acted on, because they name no picture in the project&apos;s own image folders. They are kept in the project until its next save:
%1</source>
        <translation>Diese Einträge des letzten Speicherns wurden nicht ausgeführt, weil sie kein Bild in den eigenen Bildordnern des Projekts bezeichnen. Sie bleiben bis zum nächsten Speichern im Projekt:
%1</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder was interrupted after the new project was complete. That save, found in %1, has been put back as %2.</source>
        <translation>Ein Speichern, das den Ordner dieses Projekts ersetzte, wurde unterbrochen, nachdem das neue Projekt vollständig war. Dieses Speichern, gefunden in %1, wurde als %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder was interrupted after the new project was complete. That save, found in %1, has been put back as %2, and the project is opened by %3, the file it was saved as.</source>
        <translation>Ein Speichern, das den Ordner dieses Projekts ersetzte, wurde unterbrochen, nachdem das neue Projekt vollständig war. Dieses Speichern, gefunden in %1, wurde als %2 wiederhergestellt, und das Projekt wird über %3 geöffnet, die Datei, unter der es gespeichert wurde.</translation>
    </message>
    <message>
        <source>The project in %1 has no mark that tells when it was saved, so it cannot be told whether it or the complete save of this project in %2 is newer. Both were kept as they are. The folder %2 is hidden (its name begins with a dot): have the file manager show hidden files to find it.</source>
        <translation>Das Projekt in %1 hat keine Markierung, die sagt, wann es gespeichert wurde; daher lässt sich nicht sagen, ob es oder das vollständige Speichern dieses Projekts in %2 neuer ist. Beide wurden unverändert behalten. Der Ordner %2 ist versteckt (sein Name beginnt mit einem Punkt): Lassen Sie den Dateimanager versteckte Dateien anzeigen, um ihn zu finden.</translation>
    </message>
    <message>
        <source>A save of this project was interrupted after it was complete, before it took the place of the project in %1; it is in %2. The folder %1 now holds another project than the one that save replaced (put there since, from a backup for instance), so neither was put in the place of the other: both were kept as they are. The folder %2 is hidden (its name begins with a dot): have the file manager show hidden files to find it.</source>
        <translation>Ein Speichern dieses Projekts wurde unterbrochen, nachdem es vollständig war, bevor es den Platz des Projekts in %1 einnahm; es liegt in %2. Der Ordner %1 enthält jetzt ein anderes Projekt als das, welches dieses Speichern ersetzte (seitdem dorthin gelegt, zum Beispiel aus einer Sicherung), daher wurde keines an die Stelle des anderen gesetzt: Beide wurden unverändert behalten. Der Ordner %2 ist versteckt (sein Name beginnt mit einem Punkt): Lassen Sie den Dateimanager versteckte Dateien anzeigen, um ihn zu finden.</translation>
    </message>
    <message>
        <source>The project in %1 was opened. Once it is saved, it is the newest; the save in %2 stays as it is until you remove it.</source>
        <translation>Das Projekt in %1 wurde geöffnet. Sobald es gespeichert wird, ist es das neueste; das Speichern in %2 bleibt unverändert, bis Sie es entfernen.</translation>
    </message>
    <message>
        <source>The project in %1 was opened. To have the save in %2 instead, move the folder %1 elsewhere and open the project again.</source>
        <translation>Das Projekt in %1 wurde geöffnet. Um stattdessen das Speichern in %2 zu erhalten, verschieben Sie den Ordner %1 an einen anderen Ort und öffnen Sie das Projekt erneut.</translation>
    </message>
    <message>
        <source>These folders beside the project hold complete saves of it that were interrupted before they took its place, and the project now at its name is not the one they replaced, so they were kept as they are. They are hidden (their names begin with a dot): to keep one, copy it elsewhere under a name of its own; otherwise remove it yourself:
%1</source>
        <translation>Diese Ordner neben dem Projekt enthalten vollständige Speicherungen davon, die unterbrochen wurden, bevor sie seinen Platz einnahmen, und das Projekt, das jetzt unter seinem Namen liegt, ist nicht das, welches sie ersetzten; daher wurden sie unverändert behalten. Sie sind versteckt (ihre Namen beginnen mit einem Punkt): Um eine davon zu behalten, kopieren Sie sie unter einem eigenen Namen an einen anderen Ort; andernfalls entfernen Sie sie selbst:
%1</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted before it was complete, and the folder it was saving into is no longer there: the file it left under that name was removed, and nothing was opened.</source>
        <translation>Das Speichern als %1 wurde unterbrochen, bevor es vollständig war, und der Ordner, in den es speicherte, ist nicht mehr vorhanden: Die Datei, die es unter diesem Namen hinterließ, wurde entfernt, und es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted, and the folder it was saving into has been replaced since: it holds a project that save did not write. The file it left under that name was removed, and nothing was opened.</source>
        <translation>Das Speichern als %1 wurde unterbrochen, und der Ordner, in den es speicherte, wurde seitdem ersetzt: Er enthält ein Projekt, das dieses Speichern nicht geschrieben hat. Die Datei, die es unter diesem Namen hinterließ, wurde entfernt, und es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted, and whether it was complete cannot be told now: the folder it was saving into cannot be read, or another copy of the program is at work there. Nothing was opened, and the file was kept; open it again later.</source>
        <translation>Das Speichern als %1 wurde unterbrochen, und ob es vollständig war, lässt sich jetzt nicht feststellen: Der Ordner, in den es speicherte, kann nicht gelesen werden, oder eine andere Kopie des Programms arbeitet dort. Es wurde nichts geöffnet, und die Datei wurde behalten; öffnen Sie sie später erneut.</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted before it was complete: nothing was saved under that name, and the file and what that save left were removed.</source>
        <translation>Das Speichern als %1 wurde unterbrochen, bevor es vollständig war: Unter diesem Namen wurde nichts gespeichert, und die Datei sowie das, was dieses Speichern hinterließ, wurden entfernt.</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder did not finish. The project as it was saved before, found in %1, has been put back as %2.</source>
        <translation>Ein Speichern, das den Ordner dieses Projekts ersetzte, wurde nicht abgeschlossen. Das Projekt, wie es zuvor gespeichert war, gefunden in %1, wurde als %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>These folders beside the project hold the project as it was before a save replaced it, kept aside because they hold files that this program does not write. They were left as they are; look at them and remove them yourself:
%1</source>
        <translation>Diese Ordner neben dem Projekt enthalten das Projekt, wie es war, bevor ein Speichern es ersetzte, beiseitegelegt, weil sie Dateien enthalten, die dieses Programm nicht schreibt. Sie wurden unverändert gelassen; bitte prüfen und selbst entfernen:
%1</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened: its database %2 holds no project; it is empty or damaged.</source>
        <translation>Das Projekt %1 kann nicht geöffnet werden: Seine Datenbank %2 enthält kein Projekt; sie ist leer oder beschädigt.</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder was interrupted. The project as it was saved before, found in %1, has been put back as %2.</source>
        <translation>Ein Speichern, das den Ordner dieses Projekts ersetzte, wurde unterbrochen. Das Projekt, wie es zuvor gespeichert war, gefunden in %1, wurde als %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Its database is also reached under another name (a copy made with hard links), and no file of its own could be made for it: %1.</source>
        <translation>Seine Datenbank ist auch unter einem anderen Namen erreichbar (eine mit harten Links erstellte Kopie), und es konnte keine eigene Datei für sie angelegt werden: %1.</translation>
    </message>
    <message>
        <source>A later save, in %1, also holds files that are not the program&apos;s, so it was left as it is; look at it.</source>
        <translation>Ein späteres Speichern in %1 enthält auch Dateien, die nicht vom Programm stammen, und wurde daher unverändert gelassen; bitte prüfen Sie es.</translation>
    </message>
    <message>
        <source>The folder %1 is missing or incomplete. A complete copy of the project saved last is in %2, but it cannot be put back, because the folder holding them cannot be written here. Copy that folder to a disk that can be written, name it %3, and open it there.</source>
        <translation>Der Ordner %1 fehlt oder ist unvollständig. Eine vollständige Kopie des zuletzt gespeicherten Projekts liegt in %2, kann aber nicht wiederhergestellt werden, weil der Ordner, der beide enthält, hier nicht beschrieben werden kann. Kopieren Sie diesen Ordner auf einen beschreibbaren Datenträger, nennen Sie ihn %3 und öffnen Sie ihn dort.</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2): another project folder was put at %1 while the project was saved, and it was left as it is. The project as it was saved before is in %3 now.</source>
        <translation>Der Projektordner %1 konnte nicht ersetzt werden (%2): Während das Projekt gespeichert wurde, wurde ein anderer Projektordner unter %1 abgelegt; er wurde unverändert gelassen. Das Projekt, wie es zuvor gespeichert war, liegt jetzt in %3.</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2), and the project as it was saved before could not take its name back: it is in %3 now. The next open of the project puts it back.</source>
        <translation>Der Projektordner %1 konnte nicht ersetzt werden (%2), und das Projekt, wie es zuvor gespeichert war, konnte seinen Namen nicht zurückerhalten: Es liegt jetzt in %3. Das nächste Öffnen des Projekts stellt es wieder her.</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2); it is as it was.</source>
        <translation>Der Projektordner %1 konnte nicht ersetzt werden (%2); er ist unverändert.</translation>
    </message>
    <message>
        <source>The project %1 is in use: another copy of the program (%2) holds its save in %3. It may be opening or saving the project this moment; open the project again once it has done so.</source>
        <translation>Das Projekt %1 wird verwendet: Eine andere Instanz des Programms (%2) hält sein Speichern in %3. Sie öffnet oder speichert das Projekt möglicherweise gerade; öffnen Sie das Projekt erneut, sobald sie damit fertig ist.</translation>
    </message>
    <message>
        <source>The project %1 is in use: another copy of the program (%2) holds %3. It may be opening or saving the project this moment; open the project again once it has done so. Its save in %4 was left as it is.</source>
        <translation>Das Projekt %1 wird verwendet: Eine andere Instanz des Programms (%2) hält %3. Sie öffnet oder speichert das Projekt möglicherweise gerade; öffnen Sie das Projekt erneut, sobald sie damit fertig ist. Sein Speichern in %4 wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>A save that replaced the project %1 was interrupted, and its last save, in %2, cannot be put back: renaming %3 to %4 was refused (%5).</source>
        <translation>Ein Speichern, das das Projekt %1 ersetzte, wurde unterbrochen, und sein letztes Speichern in %2 kann nicht wiederhergestellt werden: Das Umbenennen von %3 in %4 wurde verweigert (%5).</translation>
    </message>
    <message>
        <source>A save that replaced the project %1 was interrupted, and its last save, in %2, cannot be put back: %3</source>
        <translation>Ein Speichern, das das Projekt %1 ersetzte, wurde unterbrochen, und sein letztes Speichern in %2 kann nicht wiederhergestellt werden: %3</translation>
    </message>
    <message>
        <source>The project was copied to the disk %1, but the lock file of the copy is no longer the one this program holds: another program may have the copy open. The open project itself was not saved.</source>
        <translation>Das Projekt wurde auf den Datenträger %1 kopiert, aber die Sperrdatei der Kopie ist nicht mehr die, die dieses Programm hält: Möglicherweise hat ein anderes Programm die Kopie geöffnet. Das geöffnete Projekt selbst wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The project was saved in %1, but the lock file there is no longer the one this program holds: another program may have the project open. Close the project here and open it again before you change it.</source>
        <translation>Das Projekt wurde in %1 gespeichert, aber die Sperrdatei dort ist nicht mehr die, die dieses Programm hält: Möglicherweise hat ein anderes Programm das Projekt geöffnet. Schließen Sie das Projekt hier und öffnen Sie es erneut, bevor Sie es ändern.</translation>
    </message>
    <message>
        <source>These folders beside the project are named like what an interrupted save leaves, but they hold other files too. They were left as they are; look at them and remove them yourself:
%1</source>
        <translation>Diese Ordner neben dem Projekt sind benannt wie das, was ein unterbrochenes Speichern hinterlässt, enthalten aber auch andere Dateien. Sie wurden unverändert gelassen; bitte prüfen und selbst entfernen:
%1</translation>
    </message>
    <message>
        <source>The project was saved, but these pictures could not be put in place. The project shows them from where the save left them, and the next open or save tries again:
%1</source>
        <translation>Das Projekt wurde gespeichert, aber diese Bilder konnten nicht an ihren Platz gebracht werden. Das Projekt zeigt sie von dort, wo das Speichern sie abgelegt hat; beim nächsten Öffnen oder Speichern wird es erneut versucht:
%1</translation>
    </message>
    <message>
        <source>Its lock file %1 has more than one link, so it may be another file as well: it is never written into, and it could not be replaced (%2).</source>
        <translation>Seine Sperrdatei %1 hat mehr als einen Link und kann daher zugleich eine andere Datei sein: Sie wird nie beschrieben, und sie konnte nicht ersetzt werden (%2).</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user: it is never written into, and it could not be replaced (%2).</source>
        <translation>Seine Sperrdatei %1 gehört einem anderen Benutzer: Sie wird nie beschrieben, und sie konnte nicht ersetzt werden (%2).</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be written, and it could not be replaced (%2).</source>
        <translation>Seine Sperrdatei %1 kann nicht beschrieben werden, und sie konnte nicht ersetzt werden (%2).</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be opened (%2).</source>
        <translation>Seine Sperrdatei %1 kann nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Its folder cannot be written (%2), so its lock file %1 cannot be made.</source>
        <translation>Sein Ordner kann nicht beschrieben werden (%2), daher kann seine Sperrdatei %1 nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Project read-only</source>
        <translation>Projekt schreibgeschützt</translation>
    </message>
    <message>
        <source>The project %1 cannot be written here, so nothing was saved. %2 Save it under another name to keep your changes.</source>
        <translation>Das Projekt %1 kann hier nicht geschrieben werden, daher wurde nichts gespeichert. %2 Speichern Sie es unter einem anderen Namen, um Ihre Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>The project %1 is opened read-only: nothing can be saved there. %2 Save it under another name to keep your changes.</source>
        <translation>Das Projekt %1 ist schreibgeschützt geöffnet: Dort kann nichts gespeichert werden. %2 Speichern Sie es unter einem anderen Namen, um Ihre Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>The project was copied to the disk %1. The open project itself was not saved.</source>
        <translation>Das Projekt wurde auf den Datenträger %1 kopiert. Das geöffnete Projekt selbst wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>process %1 of the user %3 on %2</source>
        <translation>Prozess %1 des Benutzers %3 auf %2</translation>
    </message>
    <message>
        <source>process %1 (%2) of the user %3</source>
        <translation>Prozess %1 (%2) des Benutzers %3</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <translation>Prozess %1 (%2)</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to the user %3, and this user may not open it (%2).</source>
        <translation>Seine Sperrdatei %1 gehört dem Benutzer %3, und dieser Benutzer darf sie nicht öffnen (%2).</translation>
    </message>
    <message>
        <source>Other users may open its lock file %1, so it is never used as it is, and it could not be replaced (%2).</source>
        <translation>Andere Benutzer dürfen seine Sperrdatei %1 öffnen, daher wird sie nie so verwendet, wie sie ist, und sie konnte nicht ersetzt werden (%2).</translation>
    </message>
    <message>
        <source>Its lock file %1 is locked by %2, which is not this program, and it could not be replaced (%3).</source>
        <translation>Seine Sperrdatei %1 ist von %2 gesperrt, das nicht dieses Programm ist, und sie konnte nicht ersetzt werden (%3).</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>This computer cannot tell whether the project is still open there. You can open it read-only; or, if it is not open there, open it anyway: its lock is then taken over.</source>
        <translation>Dieser Computer kann nicht feststellen, ob das Projekt dort noch geöffnet ist. Sie können es schreibgeschützt öffnen; oder, wenn es dort nicht geöffnet ist, trotzdem öffnen: Seine Sperre wird dann übernommen.</translation>
    </message>
    <message>
        <source>The folder %1 is missing: a save of the project by %2 (process %3) on the computer %4 since %5 has not finished. The last save is in %6.</source>
        <translation>Der Ordner %1 fehlt: Ein Speichern des Projekts durch %2 (Prozess %3) auf dem Computer %4 seit %5 ist nicht abgeschlossen. Die letzte Speicherung liegt in %6.</translation>
    </message>
    <message>
        <source>This computer cannot tell whether that save still runs there. You can open the last save read-only; or, if it no longer runs, take it over: the last save is then put back as %1.</source>
        <translation>Dieser Computer kann nicht feststellen, ob dieses Speichern dort noch läuft. Sie können die letzte Speicherung schreibgeschützt öffnen; oder, wenn es nicht mehr läuft, sie übernehmen: Die letzte Speicherung wird dann als %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Its folder is missing; what is shown is its last save, in %1, which %2 (process %3) on the computer %4 has not finished putting in its place.</source>
        <translation>Sein Ordner fehlt; angezeigt wird seine letzte Speicherung in %1, die %2 (Prozess %3) auf dem Computer %4 noch nicht an ihren Platz gebracht hat.</translation>
    </message>
    <message>
        <source>Its lock is held by %1 (process %2) on the computer %3 since %4.</source>
        <translation>Seine Sperre wird seit %4 von %1 (Prozess %2) auf dem Computer %3 gehalten.</translation>
    </message>
    <message>
        <source>The database %1 is also reached under another name (a copy made with hard links), and a file of its own could not be made for this project: %2</source>
        <translation>Die Datenbank %1 ist auch unter einem anderen Namen erreichbar (eine mit harten Links erstellte Kopie), und für dieses Projekt konnte keine eigene Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>its database could not be written (%1)</source>
        <translation>seine Datenbank konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>The project could not be saved; it has no earlier save.
%1</source>
        <translation>Das Projekt konnte nicht gespeichert werden; es gibt keinen früher gespeicherten Stand.
%1</translation>
    </message>
    <message>
        <source>these pictures could not be put in place:
%1</source>
        <translation>diese Bilder konnten nicht an ihren Platz gebracht werden:
%1</translation>
    </message>
    <message>
        <source>The save into %1 could not be finished: %2.</source>
        <translation>Das Speichern in %1 konnte nicht abgeschlossen werden: %2.</translation>
    </message>
    <message>
        <source>The project is complete and opened as it was saved, but %1, so the list of pictures its last save put in place could not be removed from its database. The list goes at its next open or save.</source>
        <translation>Das Projekt ist vollständig und wurde so geöffnet, wie es gespeichert wurde, aber %1, daher konnte die Liste der Bilder, die das letzte Speichern an ihren Platz gebracht hat, nicht aus seiner Datenbank entfernt werden. Die Liste wird beim nächsten Öffnen oder Speichern entfernt.</translation>
    </message>
    <message>
        <source>The project was saved, but %1, so the list of pictures the save put in place could not be removed from its database. The project is complete; the list goes at its next open or save.</source>
        <translation>Das Projekt wurde gespeichert, aber %1, daher konnte die Liste der Bilder, die das Speichern an ihren Platz gebracht hat, nicht aus seiner Datenbank entfernt werden. Das Projekt ist vollständig; die Liste wird beim nächsten Öffnen oder Speichern entfernt.</translation>
    </message>
    <message>
        <source>The project could not be copied to the disk %1; the disk holds what it held before.
%2</source>
        <translation>Das Projekt konnte nicht auf den Datenträger %1 kopiert werden; der Datenträger enthält, was er vorher enthielt.
%2</translation>
    </message>
    <message>
        <source>Can not write the folder %1.</source>
        <translation>Der Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Can not write the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Another copy of the program (%2) is using its database %1. Close the project there first, then save again.</source>
        <translation>Eine andere Kopie des Programms (%2) verwendet seine Datenbank %1. Schließen Sie das Projekt dort zuerst und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Another program, %2, is using its database %1. Close that program first, then save again.</source>
        <translation>Ein anderes Programm, %2, verwendet seine Datenbank %1. Schließen Sie zuerst dieses Programm und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>Another program is using its database %1. Close that program first, then save again.</source>
        <translation>Ein anderes Programm verwendet seine Datenbank %1. Schließen Sie zuerst dieses Programm und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>A newer save of this project is in %1: a save that replaced the project was interrupted after it was complete.</source>
        <translation>Eine neuere Speicherung dieses Projekts liegt in %1: Eine Speicherung, die das Projekt ersetzte, wurde unterbrochen, nachdem sie vollständig war.</translation>
    </message>
    <message>
        <source>The project as it was before that save is in %1.</source>
        <translation>Das Projekt, wie es vor dieser Speicherung war, liegt in %1.</translation>
    </message>
    <message>
        <source>The project as it was saved before is in %1: a save that replaced it was interrupted.</source>
        <translation>Das Projekt, wie es zuvor gespeichert war, liegt in %1: Eine Speicherung, die es ersetzte, wurde unterbrochen.</translation>
    </message>
    <message>
        <source>It was not put in place, because %1 holds %2, which this program does not write there.</source>
        <translation>Dieser Ordner wurde nicht an die Stelle des Projekts gesetzt, weil %1 den Eintrag %2 enthält, den dieses Programm dort nicht schreibt.</translation>
    </message>
    <message>
        <source>The project in %1 was opened instead.</source>
        <translation>Stattdessen wurde das Projekt in %1 geöffnet.</translation>
    </message>
    <message>
        <source>Move that out of %1 and open the project again to have the project in %2 put in place.</source>
        <translation>Entfernen Sie den Eintrag aus %1 und öffnen Sie das Projekt erneut, damit das Projekt aus %2 an seine Stelle gesetzt wird.</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2): a folder %1 was made again while the project was saved, and it holds %4, which this program does not write there. The project as it was saved before is in %3 now. Move what is in %1 out of it and open the project again to have it put back.</source>
        <translation>Der Projektordner %1 konnte nicht ersetzt werden (%2): Während des Speicherns wurde erneut ein Ordner %1 angelegt, und er enthält %4, das dieses Programm dort nicht schreibt. Das Projekt, wie es zuvor gespeichert war, liegt jetzt in %3. Verschieben Sie den Inhalt von %1 an einen anderen Ort und öffnen Sie das Projekt erneut, damit es wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened: another program, %3, is using its database %2. Close that program first, then open the project again.</source>
        <translation>Das Projekt %1 kann nicht geöffnet werden: Ein anderes Programm, %3, verwendet seine Datenbank %2. Schließen Sie zuerst dieses Programm und öffnen Sie das Projekt dann erneut.</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened: another program is using its database %2. Close that program first, then open the project again.</source>
        <translation>Das Projekt %1 kann nicht geöffnet werden: Ein anderes Programm verwendet seine Datenbank %2. Schließen Sie zuerst dieses Programm und öffnen Sie das Projekt dann erneut.</translation>
    </message>
    <message>
        <source>The project was saved in %1. Files that this program does not write came into that folder while it was saved; they were kept, with the project as it was before, in %2. Look at them there.</source>
        <translation>Das Projekt wurde in %1 gespeichert. Während des Speicherns kamen Dateien in diesen Ordner, die dieses Programm nicht schreibt; sie wurden zusammen mit dem Projekt, wie es vorher war, in %2 aufbewahrt. Sehen Sie sie sich dort an.</translation>
    </message>
    <message>
        <source>The folder %1 holds a project that no .prj file opens. A project is saved in the folder named by its file name up to the first dot, so saving as %2 replaces that project.</source>
        <translation>Der Ordner %1 enthält ein Projekt, das keine .prj-Datei öffnet. Ein Projekt wird in dem Ordner gespeichert, der nach seinem Dateinamen bis zum ersten Punkt benannt ist; das Speichern als %2 ersetzt daher dieses Projekt.</translation>
    </message>
    <message>
        <source>The folder %1 holds the project that %2 opens. A project is saved in the folder named by its file name up to the first dot, so saving as %3 replaces that project, and %2 then opens this one.</source>
        <translation>Der Ordner %1 enthält das Projekt, das %2 öffnet. Ein Projekt wird in dem Ordner gespeichert, der nach seinem Dateinamen bis zum ersten Punkt benannt ist; das Speichern als %3 ersetzt daher dieses Projekt, und %2 öffnet danach dieses hier.</translation>
    </message>
    <message>
        <source>The folder %1 holds the project that these files open:
%2
A project is saved in the folder named by its file name up to the first dot, so saving as %3 replaces that project, and these files then open this one.</source>
        <translation>Der Ordner %1 enthält das Projekt, das diese Dateien öffnen:
%2
Ein Projekt wird in dem Ordner gespeichert, der nach seinem Dateinamen bis zum ersten Punkt benannt ist; das Speichern als %3 ersetzt daher dieses Projekt, und diese Dateien öffnen danach dieses hier.</translation>
    </message>
    <message>
        <source>Replace the project in %1?</source>
        <translation>Das Projekt in %1 ersetzen?</translation>
    </message>
    <message>
        <source>The folder %1 holds no saved project, only what an interrupted save left there, and these files open it:
%2
A project is saved in the folder named by its file name up to the first dot, so saving as %3 saves the project in %1, and these files then open this one.</source>
        <translation>Der Ordner %1 enthält kein gespeichertes Projekt, nur was ein unterbrochenes Speichern dort hinterlassen hat, und diese Dateien öffnen ihn:
%2
Ein Projekt wird in dem Ordner gespeichert, der nach seinem Dateinamen bis zum ersten Punkt benannt ist; das Speichern als %3 speichert das Projekt daher in %1, und diese Dateien öffnen danach dieses hier.</translation>
    </message>
    <message>
        <source>Save the project in %1?</source>
        <translation>Das Projekt in %1 speichern?</translation>
    </message>
    <message>
        <source>%1 already exists. The folder %2 that it opens holds no project, so saving as %1 replaces that file and saves the project in %2.</source>
        <translation>%1 existiert bereits. Der Ordner %2, den sie öffnet, enthält kein Projekt; das Speichern als %1 ersetzt daher diese Datei und speichert das Projekt in %2.</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>%1 ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists and opens the project in the folder %2, so saving as %1 replaces that project.</source>
        <translation>%1 existiert bereits und öffnet das Projekt im Ordner %2; das Speichern als %1 ersetzt daher dieses Projekt.</translation>
    </message>
    <message>
        <source>The folder %1 changed after it was looked at, so nothing has been saved yet.</source>
        <translation>Der Ordner %1 hat sich geändert, nachdem er geprüft wurde; daher wurde noch nichts gespeichert.</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2). The folder that stood there was not the one you confirmed replacing (it changed, or another took its place, during the save) and could not take its name back: it was kept as it is in %3, and nothing stands at %1 now.</source>
        <translation>Der Projektordner %1 konnte nicht ersetzt werden (%2). Der Ordner, der dort stand, war nicht der, dessen Ersetzen Sie bestätigt hatten (er hat sich während des Speicherns geändert, oder ein anderer ist an seine Stelle getreten), und konnte seinen Namen nicht zurückerhalten: Er wurde unverändert in %3 aufbewahrt, und unter %1 liegt jetzt nichts.</translation>
    </message>
    <message>
        <source>These folders beside the project stood at its name when a save put the project there, but were not the folder confirmed to be replaced (they changed, or came, during the save) and could not take the name back. They were kept as they are; look at them and remove them yourself:
%1</source>
        <translation>Diese Ordner neben dem Projekt standen unter seinem Namen, als ein Speichern das Projekt dorthin legte, waren aber nicht der Ordner, dessen Ersetzen bestätigt worden war (sie haben sich während des Speicherns geändert oder sind hinzugekommen), und konnten den Namen nicht zurückerhalten. Sie wurden unverändert aufbewahrt; bitte prüfen und selbst entfernen:
%1</translation>
    </message>
    <message>
        <source>The project was saved in %1. The folder that stood there was not the one you confirmed replacing (it changed, or another took its place, during the save) and could not take its name back; it was kept as it is in %2. Look at it there.</source>
        <translation>Das Projekt wurde in %1 gespeichert. Der Ordner, der dort stand, war nicht der, dessen Ersetzen Sie bestätigt hatten (er hat sich während des Speicherns geändert, oder ein anderer ist an seine Stelle getreten), und konnte seinen Namen nicht zurückerhalten; er wurde unverändert in %2 aufbewahrt. Sehen Sie ihn sich dort an.</translation>
    </message>
    <message>
        <source>The project could not be copied to the disk %1, which was taken out during the copy. What it held before is as it was; what the copy left on it goes with the next copy to it.</source>
        <translation>Das Projekt konnte nicht auf den Datenträger %1 kopiert werden, der während des Kopierens entfernt wurde. Was er vorher enthielt, ist unverändert; was das Kopieren darauf hinterließ, wird beim nächsten Kopieren auf ihn entfernt.</translation>
    </message>
    <message>
        <source>The project could not be copied to the disk %1, which was taken out during the copy. What it held before is as it was but for a lock file in its folder &quot;project&quot; or the time in &quot;project.prj&quot;, which the copy had written and could not take back; what the copy left on it goes with the next copy to it.</source>
        <translation>Das Projekt konnte nicht auf den Datenträger %1 kopiert werden, der während des Kopierens entfernt wurde. Was er vorher enthielt, ist unverändert bis auf eine Sperrdatei in seinem Ordner „project“ oder die Zeit in „project.prj“, die das Kopieren schon geschrieben hatte und nicht mehr zurücknehmen konnte; was das Kopieren darauf hinterließ, wird beim nächsten Kopieren auf ihn entfernt.</translation>
    </message>
    <message>
        <source>%1 exists and is not a project folder.</source>
        <translation>%1 existiert und ist kein Projektordner.</translation>
    </message>
    <message>
        <source>%1 exists but is not a project of this program: %2 holds what this program does not write there.</source>
        <translation>%1 existiert, ist aber kein Projekt dieses Programms: %2 enthält, was dieses Programm dort nicht schreibt.</translation>
    </message>
    <message>
        <source>The pictures %1 and %2 differ only in upper and lower case. A panel or a removable disk (FAT) cannot keep both.</source>
        <translation>Die Bilder %1 und %2 unterscheiden sich nur in Groß- und Kleinschreibung. Ein Panel oder ein Wechseldatenträger (FAT) kann nicht beide behalten.</translation>
    </message>
    <message>
        <source>Rename one of them and save again; nothing was saved.</source>
        <translation>Benennen Sie eines davon um und speichern Sie erneut; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program holds the lock of its lock file, so it cannot be saved over. This computer has too many open files, or is too busy, to find out in time which program that is.</source>
        <translation>Das Projekt %1 ist in Verwendung: Ein Programm hält die Sperre seiner Sperrdatei, daher kann es nicht überschrieben werden. Dieser Computer hat zu viele geöffnete Dateien oder ist zu ausgelastet, um rechtzeitig herauszufinden, welches Programm das ist.</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program that this computer cannot see (of another user, or in a container) holds the lock of its lock file, so it cannot be saved over.</source>
        <translation>Das Projekt %1 ist in Verwendung: Ein Programm, das dieser Computer nicht sehen kann (eines anderen Benutzers oder in einem Container), hält die Sperre seiner Sperrdatei, daher kann es nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>The project %1 is open in another copy of the program (%2) and cannot be saved over.</source>
        <translation>Das Projekt %1 ist in einer anderen Instanz des Programms geöffnet (%2) und kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Close it there first, or save under another name.</source>
        <translation>Schließen Sie es dort zuerst oder speichern Sie es unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>%1 cannot be saved over: another program, %3, is using its database %2.</source>
        <translation>%1 kann nicht überschrieben werden: Ein anderes Programm, %3, verwendet seine Datenbank %2.</translation>
    </message>
    <message>
        <source>%1 cannot be saved over: another program is using its database %2.</source>
        <translation>%1 kann nicht überschrieben werden: Ein anderes Programm verwendet seine Datenbank %2.</translation>
    </message>
    <message>
        <source>Nothing was saved; close that program first, or save under another name.</source>
        <translation>Es wurde nichts gespeichert; schließen Sie zuerst dieses Programm oder speichern Sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>The project in %1 cannot be saved over: another program has put its database %2 in write-ahead-log mode, which this program never writes, and what such a database holds cannot be read without changing it.</source>
        <translation>Das Projekt in %1 kann nicht überschrieben werden: Ein anderes Programm hat seine Datenbank %2 in den Write-Ahead-Log-Modus versetzt, den dieses Programm nie schreibt, und der Inhalt einer solchen Datenbank lässt sich nicht lesen, ohne sie zu ändern.</translation>
    </message>
    <message>
        <source>%1 is a link to %2.</source>
        <translation>%1 ist ein Link auf %2.</translation>
    </message>
    <message>
        <source>A project is never saved through a link, so nothing was saved; please choose another name.</source>
        <translation>Ein Projekt wird nie über einen Link gespeichert, daher wurde nichts gespeichert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The disk is write-protected, or mounted read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt oder nur zum Lesen eingehängt.</translation>
    </message>
    <message>
        <source>Nothing was saved; please choose another name.</source>
        <translation>Es wurde nichts gespeichert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Project folder missing</source>
        <translation>Projektordner fehlt</translation>
    </message>
    <message>
        <source>The folder %1 of the project %2 is not there as it was opened: it was moved, renamed or removed while the project was open, so nothing can be saved in it. Save the project under another name to keep your changes.</source>
        <translation>Der Ordner %1 des Projekts %2 ist nicht mehr so vorhanden, wie er geöffnet wurde: Er wurde verschoben, umbenannt oder entfernt, während das Projekt geöffnet war, daher kann darin nichts gespeichert werden. Speichern Sie das Projekt unter einem anderen Namen, um Ihre Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>These files were written beside the project, each to open the complete project in the folder it names, which no file opened (a save that was interrupted, or a project folder moved, renamed or copied without its file):
%1</source>
        <translation>Diese Dateien wurden neben dem Projekt geschrieben, jede zum Öffnen des vollständigen Projekts in dem Ordner, den sie nennt und den keine Datei öffnete (eine unterbrochene Speicherung oder ein Projektordner, der ohne seine Datei verschoben, umbenannt oder kopiert wurde):
%1</translation>
    </message>
</context>
<context>
    <name>DatabaseHandler</name>
    <message>
        <source>%1 has other links and cannot be read</source>
        <translation>%1 hat weitere harte Links und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Rgb Dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>Heller dimmen</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>Dunkler dimmen</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
</context>
<context>
    <name>ProjectWriter</name>
    <message>
        <source>the project database is not open</source>
        <translation>die Projektdatenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>an interrupted save could not be finished: %1</source>
        <translation>ein unterbrochenes Speichern konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>the save could not begin</source>
        <translation>das Speichern konnte nicht beginnen</translation>
    </message>
    <message>
        <source>the database could not commit: %1</source>
        <translation>die Datenbank konnte die Änderungen nicht festschreiben: %1</translation>
    </message>
    <message>
        <source>save error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot write the image %1: %2</source>
        <translation>das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write the images: %1</source>
        <translation>die Bilder können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the project could not be written into its database</source>
        <translation>das Projekt konnte nicht in seine Datenbank geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PendingImages</name>
    <message>
        <source>%1 is no picture of the project</source>
        <translation>%1 ist kein Bild des Projekts</translation>
    </message>
</context>
<context>
    <name>ProjectFolder</name>
    <message>
        <source>%1 is not beside %2</source>
        <translation>%1 liegt nicht neben %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist ein symbolischer Link</translation>
    </message>
</context>
<context>
    <name>SaveTransaction</name>
    <message>
        <source>no database in rollback-journal mode</source>
        <translation>keine Datenbank im Rollback-Journal-Modus</translation>
    </message>
    <message>
        <source>twice, what stood there was not the folder looked at when the new project was to take its place</source>
        <translation>zweimal war, was dort stand, nicht mehr der geprüfte Ordner, als das neue Projekt an seine Stelle treten sollte</translation>
    </message>
    <message>
        <source>the disk is no longer there</source>
        <translation>der Datenträger ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>WriteContext</name>
    <message>
        <source>column lists of unequal length</source>
        <translation>Spaltenlisten ungleicher Länge</translation>
    </message>
    <message>
        <source>incomplete row</source>
        <translation>unvollständige Zeile</translation>
    </message>
</context>
</TS>
