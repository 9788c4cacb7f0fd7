package p;

public class NeedsFailed extends FailsInit {
    static {
        System.out.println("NeedsFailed initialised");
    }
}
