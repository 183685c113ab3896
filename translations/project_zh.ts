<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MyDatabase</name>
    <message>
        <source>Protocol setting</source>
        <translation>协议设置</translation>
    </message>
    <message>
        <source>Save dialog</source>
        <translation>保存提示</translation>
    </message>
    <message>
        <source>Save or not?</source>
        <translation>是否保存？</translation>
    </message>
    <message>
        <source>Project Not Exist</source>
        <translation>工程不存在</translation>
    </message>
    <message>
        <source>Cannot find and open project %1.</source>
        <translation>找不到工程 %1，无法打开。</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>prj Files (*.prj);; prj Files (*.prj)</source>
        <translation>prj 文件 (*.prj);; prj 文件 (*.prj)</translation>
    </message>
    <message>
        <source>Open project folder error</source>
        <translation>打开工程文件夹错误</translation>
    </message>
    <message>
        <source>Can not open folder %1, folder does not exist!</source>
        <translation>无法打开文件夹 %1，文件夹不存在！</translation>
    </message>
    <message>
        <source>Open database error</source>
        <translation>打开数据库错误</translation>
    </message>
    <message>
        <source>Can not connect with database %1,database not exist!</source>
        <translation>无法连接数据库 %1，数据库不存在！</translation>
    </message>
    <message>
        <source>Can not connect with database</source>
        <translation>无法连接数据库</translation>
    </message>
    <message>
        <source>Can not connect with database %1, database error!</source>
        <translation>无法连接数据库 %1，数据库错误！</translation>
    </message>
    <message>
        <source>Database parameter error</source>
        <translation>数据库参数错误</translation>
    </message>
    <message>
        <source>no panel parameter!</source>
        <translation>没有面板参数！</translation>
    </message>
    <message>
        <source>Unknown panel type %1.</source>
        <translation>未知的面板类型 %1。</translation>
    </message>
    <message>
        <source>Can not read database %1, database error!</source>
        <translation>无法读取数据库 %1，数据库错误！</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Export messages</source>
        <translation>导出报文</translation>
    </message>
    <message>
        <source>The project name of %1 is empty.</source>
        <translation>%1 的工程名称为空。</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>保存错误</translation>
    </message>
    <message>
        <source>Can not write the file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The project could not be saved; the previous save is kept.
%1</source>
        <translation>工程无法保存；保留上一次保存的内容。
%1</translation>
    </message>
    <message>
        <source>These images could not be copied into the project:
%1</source>
        <translation>以下图片无法复制到工程中：
%1</translation>
    </message>
    <message>
        <source>Save ok</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Database and project files have been saved.</source>
        <translation>数据库和工程文件已保存。</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Some controls of this project lie on pages that cannot be recreated. The project was not opened.</source>
        <translation>此项目的部分控件位于无法重新创建的页面上。项目未打开。</translation>
    </message>
    <message>
        <source>page </source>
        <translation>页面 </translation>
    </message>
    <message>
        <source>Some pages of this project were missing and have been recreated.</source>
        <translation>此项目的部分页面缺失，已重新创建。</translation>
    </message>
    <message>
        <source>process %1 on %2</source>
        <translation>%2 上的进程 %1</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program that this computer cannot see (of another user, or in a container) holds the lock of its lock file. Close it there first.</source>
        <translation>工程 %1 正在使用中：一个本计算机看不到的程序（属于其他用户，或在容器中）持有其锁文件的锁。请先在那里关闭它。</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program holds the lock of its lock file. This computer has too many open files, or is too busy, to find out in time which program that is. Close it there first.</source>
        <translation>工程 %1 正在使用中：一个程序持有其锁文件的锁。本计算机打开的文件太多或过于繁忙，无法及时查出是哪个程序。请先在那里关闭它。</translation>
    </message>
    <message>
        <source>Project in use</source>
        <translation>工程正在使用中</translation>
    </message>
    <message>
        <source>The project %1 is open in another copy of the program (%2). Close it there first.</source>
        <translation>工程 %1 已在本软件的另一个实例中打开（%2）。请先在那里关闭它。</translation>
    </message>
    <message>
        <source>This project lists %1 pages; a panel shows at most ten. The first ten pages were opened; the others are left out when the project is saved.</source>
        <translation>此工程包含 %1 个页面，面板最多显示十个。已打开前十个页面；保存工程时其余页面将被舍弃。</translation>
    </message>
    <message>
        <source>Project lock error</source>
        <translation>工程锁错误</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the project cannot be locked. Remove it, then try again.</source>
        <translation>%1 不是普通文件，因此无法锁定工程。请删除它，然后重试。</translation>
    </message>
    <message>
        <source>The project %1 is locked by %2 (process %3) on the computer %4 since %5.</source>
        <translation>工程 %1 自 %5 起被计算机 %4 上的 %2（进程 %3）锁定。</translation>
    </message>
    <message>
        <source>This computer cannot tell whether the project is still open there. If it is not, you can save over it anyway; its lock is then taken over.</source>
        <translation>本计算机无法判断该工程在那里是否仍处于打开状态。如果没有打开，您仍可以覆盖保存；其锁将被接管。</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <source>its lock file does not say who</source>
        <translation>其锁文件未注明是谁</translation>
    </message>
    <message>
        <source>The project %1 has been taken over elsewhere: its lock file is no longer the one this program holds. Nothing was saved there; save your changes under another name to keep them.</source>
        <translation>工程 %1 已在别处被接管：其锁文件已不是本程序持有的那个。那里没有保存任何内容；请以其他名称保存，以保留您的更改。</translation>
    </message>
    <message>
        <source>Project taken over</source>
        <translation>工程已被接管</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>仍然打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The save into %1 was interrupted before it was complete; nothing was saved there.</source>
        <translation>保存到 %1 的操作在完成前被中断；那里没有保存任何内容。</translation>
    </message>
    <message>
        <source>The last save of this project was not completed, and the project cannot be written here. It is shown as that save left it; save it under another name to keep it.</source>
        <translation>此工程上次保存未完成，且此处无法写入该工程。工程按那次保存留下的状态显示；请另存为其他名称以保留它。</translation>
    </message>
    <message>
        <source>These pictures of the last save could not be put in place. They are shown from where the save left them, and the next open or save tries again:
%1</source>
        <translation>上次保存的以下图片无法放到位。它们从保存留下的位置显示，下次打开或保存时会再次尝试：
%1</translation>
    </message>
    <message>
        <source>These entries of the last save were not acted on, because they name no picture in the project&apos;s own image folders. They are kept in the project until its next save:
%1</source>
        <translation>上次保存的以下条目未被执行，因为它们指向的不是工程自身图片文件夹中的图片。它们会保留在工程中，直到下次保存：
%1</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder was interrupted after the new project was complete. That save, found in %1, has been put back as %2.</source>
        <translation>替换此工程文件夹的保存在新工程已完整写入后被中断。该次保存（位于 %1）已恢复为 %2。</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder was interrupted after the new project was complete. That save, found in %1, has been put back as %2, and the project is opened by %3, the file it was saved as.</source>
        <translation>替换此工程文件夹的保存在新工程已完整写入后被中断。该次保存（位于 %1）已恢复为 %2，工程通过保存时所用的文件 %3 打开。</translation>
    </message>
    <message>
        <source>The project in %1 has no mark that tells when it was saved, so it cannot be told whether it or the complete save of this project in %2 is newer. Both were kept as they are. The folder %2 is hidden (its name begins with a dot): have the file manager show hidden files to find it.</source>
        <translation>%1 中的工程没有表明其保存时间的标记，因此无法判断它与 %2 中此工程的完整保存哪一个更新。两者均保持原样。文件夹 %2 是隐藏的（其名称以点开头）：请让文件管理器显示隐藏文件以找到它。</translation>
    </message>
    <message>
        <source>A save of this project was interrupted after it was complete, before it took the place of the project in %1; it is in %2. The folder %1 now holds another project than the one that save replaced (put there since, from a backup for instance), so neither was put in the place of the other: both were kept as they are. The folder %2 is hidden (its name begins with a dot): have the file manager show hidden files to find it.</source>
        <translation>此工程的一次保存在完整写入后、取代 %1 中的工程之前被中断；它位于 %2。文件夹 %1 现在存放的不是该次保存所替换的工程（此后被放到那里，例如来自备份），因此两者都没有取代对方：两者均保持原样。文件夹 %2 是隐藏的（其名称以点开头）：请让文件管理器显示隐藏文件以找到它。</translation>
    </message>
    <message>
        <source>The project in %1 was opened. Once it is saved, it is the newest; the save in %2 stays as it is until you remove it.</source>
        <translation>已打开 %1 中的工程。保存后它即为最新；%2 中的保存保持原样，直到您将其删除。</translation>
    </message>
    <message>
        <source>The project in %1 was opened. To have the save in %2 instead, move the folder %1 elsewhere and open the project again.</source>
        <translation>已打开 %1 中的工程。如需改用 %2 中的保存，请将文件夹 %1 移到别处，然后重新打开工程。</translation>
    </message>
    <message>
        <source>These folders beside the project hold complete saves of it that were interrupted before they took its place, and the project now at its name is not the one they replaced, so they were kept as they are. They are hidden (their names begin with a dot): to keep one, copy it elsewhere under a name of its own; otherwise remove it yourself:
%1</source>
        <translation>工程旁边的以下文件夹存放着此工程的完整保存，它们在取代工程之前被中断，而现在位于该名称下的工程并不是它们所替换的工程，因此它们保持原样。它们是隐藏的（其名称以点开头）：如需保留其中之一，请将其以自己的名称复制到别处；否则请自行删除：
%1</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted before it was complete, and the folder it was saving into is no longer there: the file it left under that name was removed, and nothing was opened.</source>
        <translation>另存为 %1 的操作在完成前被中断，而且它正在保存到的文件夹已不存在：它在该名称下遗留的文件已被删除，未打开任何内容。</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted, and the folder it was saving into has been replaced since: it holds a project that save did not write. The file it left under that name was removed, and nothing was opened.</source>
        <translation>另存为 %1 的操作被中断，而且它正在保存到的文件夹此后已被替换：其中是一个并非该次保存写入的项目。它在该名称下遗留的文件已被删除，未打开任何内容。</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted, and whether it was complete cannot be told now: the folder it was saving into cannot be read, or another copy of the program is at work there. Nothing was opened, and the file was kept; open it again later.</source>
        <translation>另存为 %1 的操作被中断，目前无法判断它是否已完成：它正在保存到的文件夹无法读取，或者本程序的另一个副本正在那里工作。未打开任何内容，该文件已保留；请稍后再次打开。</translation>
    </message>
    <message>
        <source>The save as %1 was interrupted before it was complete: nothing was saved under that name, and the file and what that save left were removed.</source>
        <translation>另存为 %1 的操作在完成前被中断：该名称下没有保存任何内容，该文件及该次保存遗留的内容已被删除。</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder did not finish. The project as it was saved before, found in %1, has been put back as %2.</source>
        <translation>替换此工程文件夹的保存未完成。此前保存的工程（位于 %1）已恢复为 %2。</translation>
    </message>
    <message>
        <source>These folders beside the project hold the project as it was before a save replaced it, kept aside because they hold files that this program does not write. They were left as they are; look at them and remove them yourself:
%1</source>
        <translation>工程旁边的以下文件夹保存着被某次保存替换之前的工程，因其中含有并非本程序写入的文件而被留在一旁。它们保持原样；请检查后自行删除：
%1</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened: its database %2 holds no project; it is empty or damaged.</source>
        <translation>无法打开工程 %1：其数据库 %2 中没有工程；数据库为空或已损坏。</translation>
    </message>
    <message>
        <source>A save that replaced this project&apos;s folder was interrupted. The project as it was saved before, found in %1, has been put back as %2.</source>
        <translation>替换此工程文件夹的保存被中断。此前保存的工程（位于 %1）已恢复为 %2。</translation>
    </message>
    <message>
        <source>Its database is also reached under another name (a copy made with hard links), and no file of its own could be made for it: %1.</source>
        <translation>其数据库还可以通过另一个名称访问（用硬链接制作的副本），且无法为它创建自己的文件：%1。</translation>
    </message>
    <message>
        <source>A later save, in %1, also holds files that are not the program&apos;s, so it was left as it is; look at it.</source>
        <translation>较晚的一次保存（位于 %1）中还有不属于本程序的文件，因此保持原样；请检查。</translation>
    </message>
    <message>
        <source>The folder %1 is missing or incomplete. A complete copy of the project saved last is in %2, but it cannot be put back, because the folder holding them cannot be written here. Copy that folder to a disk that can be written, name it %3, and open it there.</source>
        <translation>文件夹 %1 不存在或不完整。最近保存的工程的完整副本位于 %2，但无法恢复，因为此处无法写入包含它们的文件夹。请将该文件夹复制到可写入的磁盘，命名为 %3，然后在那里打开。</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2): another project folder was put at %1 while the project was saved, and it was left as it is. The project as it was saved before is in %3 now.</source>
        <translation>无法替换工程文件夹 %1（%2）：保存工程期间，另一个工程文件夹被放到了 %1，该文件夹保持原样。此前保存的工程现在位于 %3。</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2), and the project as it was saved before could not take its name back: it is in %3 now. The next open of the project puts it back.</source>
        <translation>无法替换工程文件夹 %1（%2），此前保存的工程也无法恢复原名：它现在位于 %3。下次打开该工程时会将其恢复。</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2); it is as it was.</source>
        <translation>无法替换工程文件夹 %1（%2）；它保持原样。</translation>
    </message>
    <message>
        <source>The project %1 is in use: another copy of the program (%2) holds its save in %3. It may be opening or saving the project this moment; open the project again once it has done so.</source>
        <translation>工程 %1 正在使用中：本软件的另一个实例（%2）持有其位于 %3 的保存。它可能正在打开或保存该工程；请在它完成后再次打开该工程。</translation>
    </message>
    <message>
        <source>The project %1 is in use: another copy of the program (%2) holds %3. It may be opening or saving the project this moment; open the project again once it has done so. Its save in %4 was left as it is.</source>
        <translation>工程 %1 正在使用中：本软件的另一个实例（%2）持有 %3。它可能正在打开或保存该工程；请在它完成后再次打开该工程。其位于 %4 的保存保持原样。</translation>
    </message>
    <message>
        <source>A save that replaced the project %1 was interrupted, and its last save, in %2, cannot be put back: renaming %3 to %4 was refused (%5).</source>
        <translation>替换工程 %1 的保存被中断，其最近一次保存（位于 %2）无法恢复：将 %3 重命名为 %4 被拒绝（%5）。</translation>
    </message>
    <message>
        <source>A save that replaced the project %1 was interrupted, and its last save, in %2, cannot be put back: %3</source>
        <translation>替换工程 %1 的保存被中断，其最近一次保存（位于 %2）无法恢复：%3</translation>
    </message>
    <message>
        <source>The project was copied to the disk %1, but the lock file of the copy is no longer the one this program holds: another program may have the copy open. The open project itself was not saved.</source>
        <translation>工程已复制到磁盘 %1，但副本的锁文件已不再是本程序持有的文件：可能有其他程序打开了该副本。打开的工程本身未保存。</translation>
    </message>
    <message>
        <source>The project was saved in %1, but the lock file there is no longer the one this program holds: another program may have the project open. Close the project here and open it again before you change it.</source>
        <translation>工程已保存到 %1，但该处的锁文件已不再是本程序持有的文件：可能有其他程序打开了该工程。请先在此关闭工程并重新打开，然后再修改。</translation>
    </message>
    <message>
        <source>These folders beside the project are named like what an interrupted save leaves, but they hold other files too. They were left as they are; look at them and remove them yourself:
%1</source>
        <translation>工程旁边的以下文件夹的名称与中断的保存所遗留的文件夹相同，但其中还有其他文件。它们保持原样；请检查后自行删除：
%1</translation>
    </message>
    <message>
        <source>The project was saved, but these pictures could not be put in place. The project shows them from where the save left them, and the next open or save tries again:
%1</source>
        <translation>工程已保存，但以下图片无法放到位。工程从保存留下的位置显示它们，下次打开或保存时会再次尝试：
%1</translation>
    </message>
    <message>
        <source>Its lock file %1 has more than one link, so it may be another file as well: it is never written into, and it could not be replaced (%2).</source>
        <translation>其锁文件 %1 有多个链接，因此可能同时是另一个文件：程序从不写入它，也无法替换它（%2）。</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to another user: it is never written into, and it could not be replaced (%2).</source>
        <translation>其锁文件 %1 属于另一个用户：程序从不写入它，也无法替换它（%2）。</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be written, and it could not be replaced (%2).</source>
        <translation>其锁文件 %1 无法写入，也无法替换（%2）。</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be opened (%2).</source>
        <translation>其锁文件 %1 无法打开（%2）。</translation>
    </message>
    <message>
        <source>Its folder cannot be written (%2), so its lock file %1 cannot be made.</source>
        <translation>其文件夹无法写入（%2），因此无法创建其锁文件 %1。</translation>
    </message>
    <message>
        <source>Project read-only</source>
        <translation>工程只读</translation>
    </message>
    <message>
        <source>The project %1 cannot be written here, so nothing was saved. %2 Save it under another name to keep your changes.</source>
        <translation>工程 %1 无法在此处写入，因此没有保存任何内容。%2请以其他名称保存，以保留您的更改。</translation>
    </message>
    <message>
        <source>The project %1 is opened read-only: nothing can be saved there. %2 Save it under another name to keep your changes.</source>
        <translation>工程 %1 以只读方式打开：无法在那里保存任何内容。%2请以其他名称保存，以保留您的更改。</translation>
    </message>
    <message>
        <source>The project was copied to the disk %1. The open project itself was not saved.</source>
        <translation>工程已复制到磁盘 %1。打开的工程本身未保存。</translation>
    </message>
    <message>
        <source>process %1 of the user %3 on %2</source>
        <translation>%2 上用户 %3 的进程 %1</translation>
    </message>
    <message>
        <source>process %1 (%2) of the user %3</source>
        <translation>用户 %3 的进程 %1（%2）</translation>
    </message>
    <message>
        <source>process %1 (%2)</source>
        <translation>进程 %1（%2）</translation>
    </message>
    <message>
        <source>Its lock file %1 belongs to the user %3, and this user may not open it (%2).</source>
        <translation>其锁文件 %1 属于用户 %3，当前用户无权打开它（%2）。</translation>
    </message>
    <message>
        <source>Other users may open its lock file %1, so it is never used as it is, and it could not be replaced (%2).</source>
        <translation>其他用户可以打开其锁文件 %1，因此程序从不原样使用它，也无法替换它（%2）。</translation>
    </message>
    <message>
        <source>Its lock file %1 is locked by %2, which is not this program, and it could not be replaced (%3).</source>
        <translation>其锁文件 %1 被 %2 锁定，而它不是本软件，且无法替换该锁文件（%3）。</translation>
    </message>
    <message>
        <source>Open read-only</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>This computer cannot tell whether the project is still open there. You can open it read-only; or, if it is not open there, open it anyway: its lock is then taken over.</source>
        <translation>本计算机无法判断该工程在那里是否仍处于打开状态。您可以以只读方式打开它；或者，如果它在那里没有打开，仍然打开它：其锁将被接管。</translation>
    </message>
    <message>
        <source>The folder %1 is missing: a save of the project by %2 (process %3) on the computer %4 since %5 has not finished. The last save is in %6.</source>
        <translation>文件夹 %1 不存在：计算机 %4 上的 %2（进程 %3）自 %5 起对该工程的保存尚未完成。最近一次保存位于 %6。</translation>
    </message>
    <message>
        <source>This computer cannot tell whether that save still runs there. You can open the last save read-only; or, if it no longer runs, take it over: the last save is then put back as %1.</source>
        <translation>本计算机无法判断该保存在那里是否仍在进行。您可以以只读方式打开最近一次保存；或者，如果它已不再进行，接管它：最近一次保存将被恢复为 %1。</translation>
    </message>
    <message>
        <source>Take over</source>
        <translation>接管</translation>
    </message>
    <message>
        <source>Its folder is missing; what is shown is its last save, in %1, which %2 (process %3) on the computer %4 has not finished putting in its place.</source>
        <translation>其文件夹不存在；显示的是其最近一次保存，位于 %1，计算机 %4 上的 %2（进程 %3）尚未完成将其放回原位。</translation>
    </message>
    <message>
        <source>Its lock is held by %1 (process %2) on the computer %3 since %4.</source>
        <translation>自 %4 起，其锁由计算机 %3 上的 %1（进程 %2）持有。</translation>
    </message>
    <message>
        <source>The database %1 is also reached under another name (a copy made with hard links), and a file of its own could not be made for this project: %2</source>
        <translation>数据库 %1 还可以通过另一个名称访问（用硬链接制作的副本），且无法为本工程创建它自己的文件：%2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>its database could not be written (%1)</source>
        <translation>其数据库无法写入（%1）</translation>
    </message>
    <message>
        <source>The project could not be saved; it has no earlier save.
%1</source>
        <translation>工程无法保存；此工程此前没有保存过。
%1</translation>
    </message>
    <message>
        <source>these pictures could not be put in place:
%1</source>
        <translation>以下图片无法放到位：
%1</translation>
    </message>
    <message>
        <source>The save into %1 could not be finished: %2.</source>
        <translation>保存到 %1 无法完成：%2。</translation>
    </message>
    <message>
        <source>The project is complete and opened as it was saved, but %1, so the list of pictures its last save put in place could not be removed from its database. The list goes at its next open or save.</source>
        <translation>工程完整，已按保存时的状态打开，但%1，因此上次保存已放到位的图片列表无法从其数据库中删除。该列表会在下次打开或保存时删除。</translation>
    </message>
    <message>
        <source>The project was saved, but %1, so the list of pictures the save put in place could not be removed from its database. The project is complete; the list goes at its next open or save.</source>
        <translation>工程已保存，但%1，因此本次保存已放到位的图片列表无法从其数据库中删除。工程是完整的；该列表会在下次打开或保存时删除。</translation>
    </message>
    <message>
        <source>The project could not be copied to the disk %1; the disk holds what it held before.
%2</source>
        <translation>工程无法复制到磁盘 %1；磁盘上的内容保持原样。
%2</translation>
    </message>
    <message>
        <source>Can not write the folder %1.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>Can not write the folder %1: %2</source>
        <translation>无法写入文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Another copy of the program (%2) is using its database %1. Close the project there first, then save again.</source>
        <translation>程序的另一个副本（%2）正在使用它的数据库 %1。请先在那里关闭项目，然后再保存。</translation>
    </message>
    <message>
        <source>Another program, %2, is using its database %1. Close that program first, then save again.</source>
        <translation>另一个程序（%2）正在使用它的数据库 %1。请先关闭那个程序，然后再保存。</translation>
    </message>
    <message>
        <source>Another program is using its database %1. Close that program first, then save again.</source>
        <translation>另一个程序正在使用它的数据库 %1。请先关闭那个程序，然后再保存。</translation>
    </message>
    <message>
        <source>A newer save of this project is in %1: a save that replaced the project was interrupted after it was complete.</source>
        <translation>本工程有一个较新的保存，位于 %1：一次替换该工程的保存在完成后被中断。</translation>
    </message>
    <message>
        <source>The project as it was before that save is in %1.</source>
        <translation>该次保存之前的工程位于 %1。</translation>
    </message>
    <message>
        <source>The project as it was saved before is in %1: a save that replaced it was interrupted.</source>
        <translation>此前保存的工程位于 %1：一次替换它的保存被中断。</translation>
    </message>
    <message>
        <source>It was not put in place, because %1 holds %2, which this program does not write there.</source>
        <translation>它没有被放回原位，因为 %1 中有 %2，这不是本程序在那里写入的内容。</translation>
    </message>
    <message>
        <source>The project in %1 was opened instead.</source>
        <translation>因此打开的是 %1 中的工程。</translation>
    </message>
    <message>
        <source>Move that out of %1 and open the project again to have the project in %2 put in place.</source>
        <translation>请把它从 %1 中移走，然后再次打开工程，%2 中的工程就会被放回原位。</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2): a folder %1 was made again while the project was saved, and it holds %4, which this program does not write there. The project as it was saved before is in %3 now. Move what is in %1 out of it and open the project again to have it put back.</source>
        <translation>无法替换工程文件夹 %1（%2）：保存期间又新建了文件夹 %1，其中有 %4，这不是本程序在那里写入的内容。此前保存的工程现在位于 %3。请把 %1 中的内容移走，然后再次打开工程，它就会被恢复。</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened: another program, %3, is using its database %2. Close that program first, then open the project again.</source>
        <translation>无法打开工程 %1：另一个程序（%3）正在使用它的数据库 %2。请先关闭那个程序，然后再次打开工程。</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened: another program is using its database %2. Close that program first, then open the project again.</source>
        <translation>无法打开工程 %1：另一个程序正在使用它的数据库 %2。请先关闭那个程序，然后再次打开工程。</translation>
    </message>
    <message>
        <source>The project was saved in %1. Files that this program does not write came into that folder while it was saved; they were kept, with the project as it was before, in %2. Look at them there.</source>
        <translation>工程已保存在 %1。保存期间有不是本程序写入的文件放进了该文件夹；它们连同之前的工程一起保留在 %2 中。请在那里查看。</translation>
    </message>
    <message>
        <source>The folder %1 holds a project that no .prj file opens. A project is saved in the folder named by its file name up to the first dot, so saving as %2 replaces that project.</source>
        <translation>文件夹 %1 中有一个没有任何 .prj 文件打开的工程。工程保存在以其文件名第一个点之前的部分命名的文件夹中，因此另存为 %2 会替换那个工程。</translation>
    </message>
    <message>
        <source>The folder %1 holds the project that %2 opens. A project is saved in the folder named by its file name up to the first dot, so saving as %3 replaces that project, and %2 then opens this one.</source>
        <translation>文件夹 %1 中有 %2 所打开的工程。工程保存在以其文件名第一个点之前的部分命名的文件夹中，因此另存为 %3 会替换那个工程，之后 %2 打开的将是本工程。</translation>
    </message>
    <message>
        <source>The folder %1 holds the project that these files open:
%2
A project is saved in the folder named by its file name up to the first dot, so saving as %3 replaces that project, and these files then open this one.</source>
        <translation>文件夹 %1 中有以下文件所打开的工程：
%2
工程保存在以其文件名第一个点之前的部分命名的文件夹中，因此另存为 %3 会替换那个工程，之后这些文件打开的将是本工程。</translation>
    </message>
    <message>
        <source>Replace the project in %1?</source>
        <translation>替换 %1 中的工程吗？</translation>
    </message>
    <message>
        <source>The folder %1 holds no saved project, only what an interrupted save left there, and these files open it:
%2
A project is saved in the folder named by its file name up to the first dot, so saving as %3 saves the project in %1, and these files then open this one.</source>
        <translation>文件夹 %1 中没有已保存的工程，只有一次中断的保存留下的内容，以下文件会打开它：
%2
工程保存在以其文件名第一个点之前的部分命名的文件夹中，因此另存为 %3 会把工程保存到 %1，之后这些文件打开的将是本工程。</translation>
    </message>
    <message>
        <source>Save the project in %1?</source>
        <translation>将工程保存到 %1 吗？</translation>
    </message>
    <message>
        <source>%1 already exists. The folder %2 that it opens holds no project, so saving as %1 replaces that file and saves the project in %2.</source>
        <translation>%1 已存在。它打开的文件夹 %2 中没有工程，因此另存为 %1 会替换该文件，并将工程保存到 %2 中。</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>替换 %1 吗？</translation>
    </message>
    <message>
        <source>%1 already exists and opens the project in the folder %2, so saving as %1 replaces that project.</source>
        <translation>%1 已存在并打开文件夹 %2 中的工程，因此另存为 %1 会替换那个工程。</translation>
    </message>
    <message>
        <source>The folder %1 changed after it was looked at, so nothing has been saved yet.</source>
        <translation>文件夹 %1 在检查之后发生了变化，因此尚未保存任何内容。</translation>
    </message>
    <message>
        <source>The project folder %1 could not be replaced (%2). The folder that stood there was not the one you confirmed replacing (it changed, or another took its place, during the save) and could not take its name back: it was kept as it is in %3, and nothing stands at %1 now.</source>
        <translation>无法替换工程文件夹 %1（%2）。原先位于该处的文件夹并不是您确认要替换的那个（保存工程期间它发生了变化，或有另一个文件夹取代了它），并且无法恢复原名：它已原样保留在 %3 中，%1 处现在没有任何内容。</translation>
    </message>
    <message>
        <source>These folders beside the project stood at its name when a save put the project there, but were not the folder confirmed to be replaced (they changed, or came, during the save) and could not take the name back. They were kept as they are; look at them and remove them yourself:
%1</source>
        <translation>工程旁边的以下文件夹在某次保存将工程放到该名称下时正位于该处，但它们并不是已确认要替换的文件夹（保存期间它们发生了变化或是新出现的），并且无法恢复原名。它们已原样保留；请检查后自行删除：
%1</translation>
    </message>
    <message>
        <source>The project was saved in %1. The folder that stood there was not the one you confirmed replacing (it changed, or another took its place, during the save) and could not take its name back; it was kept as it is in %2. Look at it there.</source>
        <translation>工程已保存在 %1。原先位于该处的文件夹并不是您确认要替换的那个（保存工程期间它发生了变化，或有另一个文件夹取代了它），并且无法恢复原名；它已原样保留在 %2 中。请在那里查看。</translation>
    </message>
    <message>
        <source>The project could not be copied to the disk %1, which was taken out during the copy. What it held before is as it was; what the copy left on it goes with the next copy to it.</source>
        <translation>工程无法复制到磁盘 %1，该磁盘在复制过程中被拔出。磁盘上原有的内容保持原样；本次复制在其上留下的内容将在下次复制到该磁盘时删除。</translation>
    </message>
    <message>
        <source>The project could not be copied to the disk %1, which was taken out during the copy. What it held before is as it was but for a lock file in its folder &quot;project&quot; or the time in &quot;project.prj&quot;, which the copy had written and could not take back; what the copy left on it goes with the next copy to it.</source>
        <translation>工程无法复制到磁盘 %1，该磁盘在复制过程中被拔出。磁盘上原有的内容保持原样，只是其“project”文件夹中的一个锁文件或“project.prj”中的时间已由本次复制写入，且未能撤回；本次复制在其上留下的内容将在下次复制到该磁盘时删除。</translation>
    </message>
    <message>
        <source>%1 exists and is not a project folder.</source>
        <translation>%1 已存在且不是工程文件夹。</translation>
    </message>
    <message>
        <source>%1 exists but is not a project of this program: %2 holds what this program does not write there.</source>
        <translation>%1 已存在，但不是本程序的工程：%2 中的内容不是本程序写入的。</translation>
    </message>
    <message>
        <source>The pictures %1 and %2 differ only in upper and lower case. A panel or a removable disk (FAT) cannot keep both.</source>
        <translation>图片 %1 和 %2 仅大小写不同。面板或移动磁盘（FAT）无法同时保存两者。</translation>
    </message>
    <message>
        <source>Rename one of them and save again; nothing was saved.</source>
        <translation>请重命名其中一个后再保存；本次未保存任何内容。</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program holds the lock of its lock file, so it cannot be saved over. This computer has too many open files, or is too busy, to find out in time which program that is.</source>
        <translation>工程 %1 正在使用中：一个程序持有其锁文件的锁，因此不能覆盖保存。本计算机打开的文件太多或过于繁忙，无法及时查出是哪个程序。</translation>
    </message>
    <message>
        <source>The project %1 is in use: a program that this computer cannot see (of another user, or in a container) holds the lock of its lock file, so it cannot be saved over.</source>
        <translation>工程 %1 正在使用中：一个本计算机看不到的程序（属于其他用户，或在容器中）持有其锁文件的锁，因此不能覆盖保存。</translation>
    </message>
    <message>
        <source>The project %1 is open in another copy of the program (%2) and cannot be saved over.</source>
        <translation>工程 %1 已在本软件的另一个实例中打开（%2），不能覆盖保存。</translation>
    </message>
    <message>
        <source>Close it there first, or save under another name.</source>
        <translation>请先在那里关闭它，或以其他名称保存。</translation>
    </message>
    <message>
        <source>%1 cannot be saved over: another program, %3, is using its database %2.</source>
        <translation>不能覆盖保存 %1：另一个程序（%3）正在使用它的数据库 %2。</translation>
    </message>
    <message>
        <source>%1 cannot be saved over: another program is using its database %2.</source>
        <translation>不能覆盖保存 %1：另一个程序正在使用它的数据库 %2。</translation>
    </message>
    <message>
        <source>Nothing was saved; close that program first, or save under another name.</source>
        <translation>未保存任何内容；请先关闭那个程序，或以其他名称保存。</translation>
    </message>
    <message>
        <source>The project in %1 cannot be saved over: another program has put its database %2 in write-ahead-log mode, which this program never writes, and what such a database holds cannot be read without changing it.</source>
        <translation>无法覆盖 %1 中的工程：另一个程序已将其数据库 %2 切换为预写日志（WAL）模式，本程序从不写入这种模式，而且不修改这种数据库就无法读取其内容。</translation>
    </message>
    <message>
        <source>%1 is a link to %2.</source>
        <translation>%1 是指向 %2 的链接。</translation>
    </message>
    <message>
        <source>A project is never saved through a link, so nothing was saved; please choose another name.</source>
        <translation>工程从不通过链接保存，因此未保存任何内容，请选择其他名称。</translation>
    </message>
    <message>
        <source>The disk is write-protected, or mounted read-only.</source>
        <translation>磁盘处于写保护状态，或以只读方式挂载。</translation>
    </message>
    <message>
        <source>Nothing was saved; please choose another name.</source>
        <translation>未保存任何内容，请选择其他名称。</translation>
    </message>
    <message>
        <source>Project folder missing</source>
        <translation>工程文件夹缺失</translation>
    </message>
    <message>
        <source>The folder %1 of the project %2 is not there as it was opened: it was moved, renamed or removed while the project was open, so nothing can be saved in it. Save the project under another name to keep your changes.</source>
        <translation>工程 %2 的文件夹 %1 已不是打开时的样子：工程打开期间它被移动、重命名或删除，因此无法在其中保存。请以其他名称保存工程，以保留您的更改。</translation>
    </message>
    <message>
        <source>These files were written beside the project, each to open the complete project in the folder it names, which no file opened (a save that was interrupted, or a project folder moved, renamed or copied without its file):
%1</source>
        <translation>已在工程旁边写入以下文件，每个文件用于打开其所指文件夹中的完整工程，此前没有任何文件打开该工程（某次保存被中断，或工程文件夹在没有其文件的情况下被移动、重命名或复制）：
%1</translation>
    </message>
</context>
<context>
    <name>DatabaseHandler</name>
    <message>
        <source>%1 has other links and cannot be read</source>
        <translation>%1 还有其他硬链接，无法读取</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Rgb Dimming</source>
        <translation>RGB调光</translation>
    </message>
    <message>
        <source>Active dimming up</source>
        <translation>调亮</translation>
    </message>
    <message>
        <source>Active dimming down</source>
        <translation>调暗</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>绝对调光</translation>
    </message>
</context>
<context>
    <name>ProjectWriter</name>
    <message>
        <source>the project database is not open</source>
        <translation>工程数据库未打开</translation>
    </message>
    <message>
        <source>an interrupted save could not be finished: %1</source>
        <translation>无法完成一次被中断的保存：%1</translation>
    </message>
    <message>
        <source>the save could not begin</source>
        <translation>保存无法开始</translation>
    </message>
    <message>
        <source>the database could not commit: %1</source>
        <translation>数据库无法提交更改：%1</translation>
    </message>
    <message>
        <source>save error</source>
        <translation>保存错误</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>cannot write the image %1: %2</source>
        <translation>无法写入图片 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the images: %1</source>
        <translation>无法写入图片：%1</translation>
    </message>
    <message>
        <source>the project could not be written into its database</source>
        <translation>无法将工程写入其数据库</translation>
    </message>
</context>
<context>
    <name>PendingImages</name>
    <message>
        <source>%1 is no picture of the project</source>
        <translation>%1 不是本工程的图片</translation>
    </message>
</context>
<context>
    <name>ProjectFolder</name>
    <message>
        <source>%1 is not beside %2</source>
        <translation>%1 不在 %2 旁边</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符号链接</translation>
    </message>
</context>
<context>
    <name>SaveTransaction</name>
    <message>
        <source>no database in rollback-journal mode</source>
        <translation>不是回滚日志（rollback journal）模式的数据库</translation>
    </message>
    <message>
        <source>twice, what stood there was not the folder looked at when the new project was to take its place</source>
        <translation>新工程要取代它时，那里的文件夹两次都已不是先前检查过的那个</translation>
    </message>
    <message>
        <source>the disk is no longer there</source>
        <translation>磁盘已不在</translation>
    </message>
</context>
<context>
    <name>WriteContext</name>
    <message>
        <source>column lists of unequal length</source>
        <translation>各列的行数不一致</translation>
    </message>
    <message>
        <source>incomplete row</source>
        <translation>不完整的行</translation>
    </message>
</context>
</TS>
