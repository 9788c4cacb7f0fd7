package java.nio.file;

/** How a walk of a file tree treats symbolic links. */
public enum FileVisitOption {
    FOLLOW_LINKS
}
